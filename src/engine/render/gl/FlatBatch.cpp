// Gathering and drawing flat quads.
#include "engine/render/gl/FlatBatch.h"

#include "engine/render/gl/GlProgram.h"

namespace sea {

// Collects quads as triangles on the CPU, then uploads and draws them together when the texture
// changes, when begin runs again or when flush is called. A caller names the program and
// projection in begin, adds quads, and ends with flush; otherwise the last quads wait for the next
// begin.
FlatBatch::FlatBatch() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  describeFlatVertex();
  glBindVertexArray(0);
}

FlatBatch::~FlatBatch() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void FlatBatch::begin(GlProgram& program, const Mat4& projection) {
  // Quads left over are drawn with the program and projection they were gathered for, before
  // either is replaced.
  flush();
  drawCalls_ = 0;
  program_ = &program;
  program.use();
  program.set("uProj", projection);
  program.set("uTex", 0);
}

void FlatBatch::quad(const Vec3 c[4], Color color, Vec4 shape, GLuint texture, Vec2 uv0, Vec2 uv1) {
  if (texture != texture_ && !vertices_.empty()) flush();
  texture_ = texture;
  const Vec2 uv[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
  // Two triangles share the diagonal from corner 0 to corner 2, so four corners become six
  // vertices.
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({c[i], uv[i], color, shape});
}

void FlatBatch::rect(float x, float y, float w, float h, Color color, Vec4 shape, GLuint texture, Vec2 uv0,
                     Vec2 uv1) {
  const Vec3 c[4] = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
  quad(c, color, shape, texture, uv0, uv1);
}

void FlatBatch::flush() {
  if (vertices_.empty() || !program_) return;
  program_->use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(FlatVertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
  ++drawCalls_;
  glBindVertexArray(0);
  vertices_.clear();
}

}  // namespace sea
