// The sections of a Detour tile, each index checked against the section it
// points into. Records are copied out before they are read, so a tile's
// bytes need no particular alignment.
#include "engine/nav/NavTileCheck.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sea {

namespace {

// Where each section of the tile starts, in Detour's order.
struct Sections {
  size_t verts, polys, links, detailMeshes, detailVerts, detailTris, bvTree, offMeshCons;
};

Sections sectionsOf(const dtMeshHeader& h) {
  auto part = [](size_t unit, int count) { return size_t(dtAlign4(int(unit * size_t(count)))); };
  Sections s{};
  s.verts = size_t(dtAlign4(sizeof(dtMeshHeader)));
  s.polys = s.verts + part(sizeof(float) * 3, h.vertCount);
  s.links = s.polys + part(sizeof(dtPoly), h.polyCount);
  s.detailMeshes = s.links + part(sizeof(dtLink), h.maxLinkCount);
  s.detailVerts = s.detailMeshes + part(sizeof(dtPolyDetail), h.detailMeshCount);
  s.detailTris = s.detailVerts + part(sizeof(float) * 3, h.detailVertCount);
  s.bvTree = s.detailTris + part(4, h.detailTriCount);
  s.offMeshCons = s.bvTree + part(sizeof(dtBVNode), h.bvNodeCount);
  return s;
}

template <class T>
T recordAt(const unsigned char* data, size_t offset, int index) {
  T out;
  std::memcpy(&out, data + offset + sizeof(T) * size_t(index), sizeof(T));
  return out;
}

// No world reaches farther from its origin than this, in metres; squared
// distances between points within it stay far below a float's range.
constexpr float kFarthest = 1e6f;

bool finite(const float* v, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

class TileChecker {
 public:
  TileChecker(const unsigned char* data, const dtMeshHeader& h, std::string& why)
      : data_(data), h_(h), at_(sectionsOf(h)), why_(why) {}

  bool check() {
    return header() && vertices(at_.verts, h_.vertCount, "vertex") && polygons() && details() &&
           vertices(at_.detailVerts, h_.detailVertCount, "detail vertex") && tree() && offMeshConnections();
  }

 private:
  bool fail(const std::string& what) {
    why_ = what;
    return false;
  }

  bool header() {
    const float numbers[] = {h_.walkableHeight, h_.walkableRadius, h_.walkableClimb, h_.bvQuantFactor};
    if (!finite(numbers, 4) || !finite(h_.bmin, 3) || !finite(h_.bmax, 3)) return fail("has a number that is not finite");
    for (int k = 0; k < 3; ++k) {
      if (h_.bmin[k] > h_.bmax[k]) return fail("has bounds that end before they start");
      if (std::fabs(h_.bmin[k]) > kFarthest || std::fabs(h_.bmax[k]) > kFarthest)
        return fail("has bounds beyond any world");
    }
    // Detour quantises points inside the bounds to 16 bits with this factor.
    for (int k = 0; k < 3; ++k)
      if (!(h_.bvQuantFactor >= 0 && double(h_.bmax[k] - h_.bmin[k]) * h_.bvQuantFactor < 65535.0))
        return fail("has a bounding-volume scale beyond 16 bits");
    if (h_.maxLinkCount < 1) return fail("has no room for links");
    if (h_.offMeshBase < 0 || h_.offMeshBase > h_.polyCount || h_.polyCount - h_.offMeshBase != h_.offMeshConCount)
      return fail("does not end its polygons with one per off-mesh connection");
    if (h_.detailMeshCount != h_.offMeshBase) return fail("does not have one detail mesh per ground polygon");
    return true;
  }

  // Every vertex a number, and near the tile: within its bounds widened by
  // the tile's own size (an off-mesh connection may end in the next tile).
  // Detour measures squared distances to them, which must not overflow.
  bool vertices(size_t offset, int count, const char* what) {
    float reach = 1;
    for (int k = 0; k < 3; ++k) reach = std::max(reach, h_.bmax[k] - h_.bmin[k]);
    for (int i = 0; i < count; ++i) {
      float v[3];
      std::memcpy(v, data_ + offset + sizeof v * size_t(i), sizeof v);
      if (!finite(v, 3)) return fail(std::string("has a ") + what + " that is not finite");
      for (int k = 0; k < 3; ++k)
        if (v[k] < h_.bmin[k] - reach || v[k] > h_.bmax[k] + reach)
          return fail(std::string("has a ") + what + " far outside the tile");
    }
    return true;
  }

  bool polygons() {
    for (int i = 0; i < h_.polyCount; ++i) {
      const auto p = recordAt<dtPoly>(data_, at_.polys, i);
      const bool ground = i < h_.offMeshBase;
      const std::string where = "polygon " + std::to_string(i);
      if (p.getType() != (ground ? DT_POLYTYPE_GROUND : DT_POLYTYPE_OFFMESH_CONNECTION))
        return fail(where + " is of the wrong kind for its place");
      if (ground ? (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON) : p.vertCount != 2)
        return fail(where + " has " + std::to_string(p.vertCount) + " corners");
      for (int j = 0; j < p.vertCount; ++j) {
        if (p.verts[j] >= h_.vertCount) return fail(where + " has a corner past the vertices");
        const unsigned short nei = p.neis[j];
        if (nei != 0 && !(nei & DT_EXT_LINK) && nei > h_.polyCount)
          return fail(where + " has a neighbour past the polygons");
      }
    }
    return true;
  }

  bool details() {
    for (int i = 0; i < h_.detailMeshCount; ++i) {
      const auto d = recordAt<dtPolyDetail>(data_, at_.detailMeshes, i);
      const auto p = recordAt<dtPoly>(data_, at_.polys, i);
      const std::string where = "detail mesh " + std::to_string(i);
      if (uint64_t(d.vertBase) + d.vertCount > uint64_t(h_.detailVertCount) ||
          uint64_t(d.triBase) + d.triCount > uint64_t(h_.detailTriCount))
        return fail(where + " reaches past the detail vertices or triangles");
      // Detour's nearest point on a polygon starts from an edge of the
      // polygon's outline among its detail triangles: one must be marked.
      bool outlined = false;
      for (int t = 0; t < d.triCount; ++t) {
        const unsigned char* tri = data_ + at_.detailTris + 4 * (size_t(d.triBase) + size_t(t));
        for (int k = 0; k < 3; ++k) {
          if (tri[k] >= p.vertCount + d.vertCount) return fail(where + " has a triangle corner past its vertices");
          outlined = outlined || (dtGetDetailTriEdgeFlags(tri[3], k) & DT_DETAIL_EDGE_BOUNDARY) != 0;
        }
      }
      if (!outlined) return fail(where + " marks no edge of its polygon's outline");
    }
    return true;
  }

  bool tree() {
    for (int n = 0; n < h_.bvNodeCount; ++n) {
      const auto node = recordAt<dtBVNode>(data_, at_.bvTree, n);
      // A leaf names a ground polygon; any other node says how many nodes to skip.
      if (node.i >= 0 ? node.i >= h_.offMeshBase : (node.i < -h_.bvNodeCount || n - node.i > h_.bvNodeCount))
        return fail("bounding-volume node " + std::to_string(n) + " points outside the tree");
    }
    return true;
  }

  bool offMeshConnections() {
    for (int i = 0; i < h_.offMeshConCount; ++i) {
      const auto c = recordAt<dtOffMeshConnection>(data_, at_.offMeshCons, i);
      if (!finite(c.pos, 6) || !std::isfinite(c.rad) || c.rad < 0 || c.poly != h_.offMeshBase + i)
        return fail("off-mesh connection " + std::to_string(i) + " is not the one its polygon stands for");
    }
    return true;
  }

  const unsigned char* data_;
  const dtMeshHeader& h_;
  Sections at_;
  std::string& why_;
};

}  // namespace

bool checkTileContents(const unsigned char* data, size_t size, const dtMeshHeader& header, std::string& why) {
  if (size < sectionsOf(header).offMeshCons) {
    why = "is shorter than its sections";
    return false;
  }
  return TileChecker(data, header, why).check();
}

}  // namespace sea
