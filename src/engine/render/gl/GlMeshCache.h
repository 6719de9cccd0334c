// Meshes on the GPU: one vertex array per mesh, uploaded again when the
// mesh's version changes, with each sub-mesh's range of indices. Entries
// that no drawing used in a frame are dropped at the frame's end, so meshes
// that are gone free their buffers.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/mesh.h"

namespace sea {

struct GlMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  uint64_t version = 0;
  size_t vertexCount = 0;
  struct Range {
    GLsizei first = 0, count = 0;
  };
  std::vector<Range> subMeshes;
  bool hasColors = false;
  bool skinned = false;
  bool usedThisFrame = false;
};

class GlMeshCache {
 public:
  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // The mesh on the GPU, uploaded now if new or changed.
  const GlMesh& get(const Mesh& mesh);
  // Drops what was not used since the last call.
  void endFrame();

 private:
  static void upload(const Mesh& mesh, GlMesh& gl);
  static void release(GlMesh& gl);
  std::map<const Mesh*, GlMesh> meshes_;
};

}  // namespace sea
