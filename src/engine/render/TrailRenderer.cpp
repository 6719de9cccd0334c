// Trails: the points an object leaves behind, kept once a frame, aged and
// laid out as a flat ribbon in the object's own space each time it is drawn.
#include <algorithm>
#include <cmath>

#include "engine/render/RenderService.h"
#include "platform/render.h"
#include "platform/time.h"

namespace sea {

namespace {
// The most points a trail keeps: a wake of a few seconds at any speed.
constexpr size_t kMostPoints = 256;
// Across the ribbon, from one side to the other: where each column of
// vertices lies (share of the half width) and how strong it is. Foam
// gathers along the edges of a wake, thinner in its middle, and fades out
// at its rims.
constexpr float kAcross[] = {-1, -0.7f, 0, 0.7f, 1};
constexpr float kStrength[] = {0, 1, 0.6f, 1, 0};
constexpr int kColumns = 5;
}  // namespace

void TrailRenderer::clear() { points_.clear(); }

void TrailRenderer::onEnable() {
  clear();
  Renderer::onEnable();
  renderService().add(*this);
}

void TrailRenderer::onDisable() {
  renderService().remove(*this);
  Renderer::onDisable();
}

Vec3 TrailRenderer::here() const {
  Vec3 p = transform().position();
  if (onSurface) p.y = surfaceHeight;
  return p;
}

void TrailRenderer::record() {
  const double now = Time::timeAsDouble();
  const Vec3 at = here();
  while (!points_.empty() && now - points_.front().born > double(time)) points_.pop_front();
  if (points_.empty() || (at - points_.back().position).length() >= minVertexDistance) points_.push_back({at, now});
  while (points_.size() > kMostPoints) points_.pop_front();
}

const Mesh* TrailRenderer::drawnMesh() const {
  const double now = Time::timeAsDouble();
  if (!ribbon_) ribbon_ = std::make_unique<Mesh>("trail");
  std::vector<Vec3> vertices, normals;
  std::vector<Color> colors;
  std::vector<Vec2> uv;
  std::vector<int> triangles;
  const Mat4 toLocal = transform().worldToLocalMatrix();
  const Vec3 up = Vec3::up();
  // The newest point rides with the object, so the ribbon reaches it.
  std::vector<Point> line(points_.begin(), points_.end());
  line.push_back({here(), now});
  for (size_t i = 0; i < line.size(); ++i) {
    Vec3 along = line[std::min(i + 1, line.size() - 1)].position - line[i == 0 ? 0 : i - 1].position;
    along.y = 0;
    if (along.lengthSquared() < 1e-8f) along = transform().forward();
    Vec3 side = cross(up, along).normalized();
    float age = time > 0 ? clamp01(float((now - line[i].born) / double(time))) : 1;
    float half = (startWidth + (endWidth - startWidth) * age) * 0.5f;
    for (int k = 0; k < kColumns; ++k) {
      vertices.push_back(toLocal.transformPoint(line[i].position + side * (kAcross[k] * half)));
      normals.push_back(toLocal.transformDirection(up).normalized());
      colors.push_back({1, 1, 1, startAlpha * (1 - age) * kStrength[k]});
      uv.push_back({float(i), kAcross[k] * 0.5f + 0.5f});
    }
    if (i > 0)
      for (int k = 0; k + 1 < kColumns; ++k) {
        int a = int(i - 1) * kColumns + k, b = a + 1, c = a + kColumns, d = c + 1;
        triangles.insert(triangles.end(), {a, c, d, a, d, b});
      }
  }
  ribbon_->clear();
  ribbon_->setVertices(std::move(vertices));
  ribbon_->setNormals(std::move(normals));
  ribbon_->setColors(std::move(colors));
  ribbon_->setUv(std::move(uv));
  ribbon_->setTriangles(std::move(triangles));
  ribbon_->recalculateBounds();
  return ribbon_.get();
}

Bounds TrailRenderer::bounds() const {
  Vec3 lo = transform().position(), hi = lo;
  for (const Point& p : points_) {
    lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y), std::min(lo.z, p.position.z)};
    hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y), std::max(hi.z, p.position.z)};
  }
  Vec3 pad = Vec3::one() * (std::max(startWidth, endWidth) * 0.5f);
  return Bounds((lo + hi) * 0.5f, hi - lo + pad * 2);
}

void TrailRenderer::describe(TypeInfo<TrailRenderer>& t) {
  t.base<Renderer>();
  t.field("time", &TrailRenderer::time);
  t.field("onSurface", &TrailRenderer::onSurface);
  t.field("surfaceHeight", &TrailRenderer::surfaceHeight);
  t.field("startWidth", &TrailRenderer::startWidth);
  t.field("endWidth", &TrailRenderer::endWidth);
  t.field("minVertexDistance", &TrailRenderer::minVertexDistance);
  t.field("startAlpha", &TrailRenderer::startAlpha);
}

SEA_REGISTER(TrailRenderer);

}  // namespace sea
