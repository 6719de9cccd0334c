// Vertex attribute set-up for the renderer's two vertex formats.
#include "engine/render/gl/GlVertexLayout.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace sea {

namespace {
// Records interleaved float attributes in the bound vertex array, each taken from the bound array
// buffer at its offset in the vertex struct. Both the vertex array and the buffer must therefore
// be bound before either describe function runs.
void attribute(GLuint index, GLint size, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}
}  // namespace

void describeMeshVertex() {
  constexpr GLsizei s = sizeof(MeshVertex);
  attribute(0, 3, s, offsetof(MeshVertex, position));
  attribute(1, 3, s, offsetof(MeshVertex, normal));
  attribute(2, 2, s, offsetof(MeshVertex, uv));
  attribute(3, 4, s, offsetof(MeshVertex, color));
  // Bone numbers are stored as floats, which is what attribute() describes.
  attribute(4, 4, s, offsetof(MeshVertex, bones));
  attribute(5, 4, s, offsetof(MeshVertex, weights));
}

void describeFlatVertex() {
  constexpr GLsizei s = sizeof(FlatVertex);
  // Numbers differ from the mesh layout: 1 is uv here but the normal there.
  attribute(0, 3, s, offsetof(FlatVertex, position));
  attribute(1, 2, s, offsetof(FlatVertex, uv));
  attribute(2, 4, s, offsetof(FlatVertex, color));
  attribute(3, 4, s, offsetof(FlatVertex, shape));
}

}  // namespace sea
