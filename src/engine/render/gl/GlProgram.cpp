// Compiling and linking shader programs.
#include "engine/render/gl/GlProgram.h"

#include <vector>

namespace sea {

namespace {

// Turns shader sources into a linked program or throws GlError, leaving no GL objects behind on
// failure. The constructor compiles both stages, links them and drops the shaders; infoLog fetches
// the driver's text before the failed object is deleted. The setters act on the program in use, so
// use() must come before set().
std::string infoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zero byte, so an empty log still reads as a string.
  std::vector<char> text(size_t(length > 0 ? length : 1), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, text.data())
          : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint compile(const std::string& program, GLenum stage, const char* source, const char* prelude = "") {
  GLuint s = glCreateShader(stage);
  // #version must come first in GLSL, so a prelude can only follow it.
  const char* parts[] = {"#version 330 core\n", prelude, source};
  glShaderSource(s, 3, parts, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::string why = infoLog(s, false);
    glDeleteShader(s);
    throw GlError("shader '" + program + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                  ") does not compile: " + why);
  }
  return s;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource,
                     const char* vertexPrelude, const char* fragmentPrelude)
    : name_(name) {
  GLuint vs = compile(name_, GL_VERTEX_SHADER, vertexSource, vertexPrelude);
  GLuint fs = 0;
  try {
    fs = compile(name_, GL_FRAGMENT_SHADER, fragmentSource, fragmentPrelude);
  } catch (...) {
    // A throwing constructor runs no destructor, so the vertex shader is freed here.
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::string why = infoLog(id_, true);
    glDeleteProgram(id_);
    throw GlError("shader '" + name_ + "' does not link: " + why);
  }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

GLint GlProgram::uniform(const char* name) {
  auto it = uniforms_.find(name);
  // A -1 is remembered too, so a missing uniform is looked up once.
  if (it == uniforms_.end()) it = uniforms_.emplace(name, glGetUniformLocation(id_, name)).first;
  return it->second;
}

}  // namespace sea
