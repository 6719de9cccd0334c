// Uploading meshes into vertex arrays.
#include "engine/render/gl/GlMeshCache.h"

#include "engine/render/gl/GlVertexLayout.h"

namespace sea {

// Keeps a GPU copy of each mesh asked for, keyed by the mesh's address. get uploads when the entry
// is new or its version or vertex count differs, then marks it used; endFrame frees entries
// without the mark and clears it on the rest. So endFrame belongs after the frame's last draw.
// Each GL call here, this destructor's too, needs the GL context current.
GlMeshCache::~GlMeshCache() {
  for (auto& [mesh, gl] : meshes_) release(gl);
}

const GlMesh& GlMeshCache::get(const Mesh& mesh) {
  // A new key gets an empty entry with vao 0, which forces the upload below.
  GlMesh& gl = meshes_[&mesh];
  if (gl.vao == 0 || gl.version != mesh.version() || gl.vertexCount != mesh.vertexCount()) upload(mesh, gl);
  gl.usedThisFrame = true;
  return gl;
}

void GlMeshCache::endFrame() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (!it->second.usedThisFrame) {
      // Must come before erase: GlMesh has no destructor that frees its GL names.
      release(it->second);
      it = meshes_.erase(it);
    } else {
      it->second.usedThisFrame = false;
      ++it;
    }
  }
}

void GlMeshCache::upload(const Mesh& mesh, GlMesh& gl) {
  if (gl.vao == 0) {
    glGenVertexArrays(1, &gl.vao);
    glGenBuffers(1, &gl.vbo);
    glGenBuffers(1, &gl.ebo);
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    // The vertex array records this binding, so it must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ebo);
    describeMeshVertex();
  }
  const auto& pos = mesh.vertices();
  const auto& nrm = mesh.normals();
  const auto& uv = mesh.uv();
  const auto& col = mesh.colors();
  const auto& bw = mesh.boneWeights();
  std::vector<MeshVertex> vertices(pos.size());
  // Positions set the count; shorter arrays are filled up with defaults.
  for (size_t i = 0; i < pos.size(); ++i) {
    MeshVertex& v = vertices[i];
    v.position = pos[i];
    v.normal = i < nrm.size() ? nrm[i] : Vec3{0, 1, 0};
    v.uv = i < uv.size() ? uv[i] : Vec2{};
    v.color = i < col.size() ? col[i] : Color{1, 1, 1, 1};
    if (i < bw.size())
      for (int k = 0; k < 4; ++k) {
        v.bones[k] = float(bw[i].bone[k]);
        v.weights[k] = bw[i].weight[k];
      }
  }
  std::vector<uint32_t> indices;
  gl.subMeshes.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& tri = mesh.triangles(s);
    // The range counts indices, not bytes: sub-meshes of 6 and 3 indices give {0, 6} and {6, 3}.
    gl.subMeshes.push_back({GLsizei(indices.size()), GLsizei(tri.size())});
    indices.insert(indices.end(), tri.begin(), tri.end());
  }
  glBindVertexArray(gl.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(MeshVertex)), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  gl.version = mesh.version();
  gl.vertexCount = mesh.vertexCount();
  gl.hasColors = !col.empty();
  gl.skinned = !bw.empty() && !mesh.bindPoses().empty();
}

void GlMeshCache::release(GlMesh& gl) {
  glDeleteBuffers(1, &gl.vbo);
  glDeleteBuffers(1, &gl.ebo);
  glDeleteVertexArrays(1, &gl.vao);
  gl = GlMesh{};
}

}  // namespace sea
