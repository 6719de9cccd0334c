// The vertex formats the renderer's shaders read, and how each is described
// to a bound vertex array. Attribute numbers match the shader sources.
#pragma once

#include "platform/math.h"

namespace sea {

// Meshes: 0 position, 1 normal, 2 uv, 3 colour, 4 bone indices, 5 bone weights.
struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Color color{1, 1, 1, 1};
  float bones[4] = {0, 0, 0, 0};
  float weights[4] = {0, 0, 0, 0};
};

// Flat things (UI, particles): 0 position (x, y, z), 1 uv, 2 colour, 3 shape.
// shape.x picks the shape the fragment shader cuts out (see UiShape), zw is
// the quad's size in pixels for rounded corners.
struct FlatVertex {
  Vec3 position;
  Vec2 uv;
  Color color{1, 1, 1, 1};
  Vec4 shape;
};

// Describes MeshVertex to the vertex array and buffer bound now.
void describeMeshVertex();
void describeFlatVertex();

}  // namespace sea
