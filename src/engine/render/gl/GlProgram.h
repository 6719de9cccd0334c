// A linked OpenGL shader program with its uniforms looked up by name once.
// Compile and link errors throw GlError with the driver's log.
#pragma once

#include <epoxy/gl.h>

#include <map>
#include <stdexcept>
#include <string>

#include "platform/math.h"

namespace sea {

struct GlError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class GlProgram {
 public:
  // The preludes (may be empty) go ahead of the vertex and fragment sources.
  GlProgram(const char* name, const char* vertexSource, const char* fragmentSource, const char* vertexPrelude = "",
            const char* fragmentPrelude = "");
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const { glUseProgram(id_); }
  // -1 for a uniform the program does not have (setting it does nothing).
  GLint uniform(const char* name);

  void set(const char* name, int v) { glUniform1i(uniform(name), v); }
  void set(const char* name, float v) { glUniform1f(uniform(name), v); }
  void set(const char* name, Vec2 v) { glUniform2f(uniform(name), v.x, v.y); }
  void set(const char* name, Vec3 v) { glUniform3f(uniform(name), v.x, v.y, v.z); }
  void set(const char* name, Vec4 v) { glUniform4f(uniform(name), v.x, v.y, v.z, v.w); }
  void set(const char* name, const Mat4& m) { glUniformMatrix4fv(uniform(name), 1, GL_FALSE, &m.m[0][0]); }

 private:
  std::string name_;
  GLuint id_ = 0;
  std::map<std::string, GLint, std::less<>> uniforms_;
};

}  // namespace sea
