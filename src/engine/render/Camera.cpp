// Cameras: the main camera, and projections between world, viewport and
// screen.
#include <algorithm>
#include <cmath>

#include "engine/render/RenderService.h"
#include "platform/camera.h"

namespace sea {

namespace {
// A divisor kept away from zero, with its sign.
float safe(float v) { return std::fabs(v) < 1e-6f ? (v < 0 ? -1e-6f : 1e-6f) : v; }
}  // namespace

// Looks among the active, enabled cameras tagged MainCamera and takes the one with the lowest
// depth. The strict comparison keeps the earlier camera of cameras() when depths are equal. The
// result is nullptr when none qualifies, so callers must check it.
Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : renderService().cameras())
    if (c->isActiveAndEnabled() && c->object().compareTag("MainCamera") && (!best || c->depth < best->depth))
      best = c;
  return best;
}

// Cameras of equal depth keep their order from cameras(), because the sort is stable; a plain sort
// could swap them from one call to the next.
std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : renderService().cameras())
    if (c->isActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

Vec2 Camera::screenSize() { return renderService().screenSize(); }
void Camera::setScreenSize(Vec2 pixels) { renderService().setScreenSize(pixels); }

// Width over height of the camera's part of the screen, in pixels: a rect half as wide as a 1920 x
// 1080 screen and of full height gives 960 / 1080 = 0.89.
float Camera::aspect(Vec2 screen) const { return (rect.z * screen.x) / safe(rect.w * screen.y); }

Mat4 Camera::worldToCameraMatrix() const {
  // The scale is fixed at one, so scaling the camera's object does not stretch what it sees.
  return Mat4::trs(transform().position(), transform().rotation(), Vec3::one()).inverse();
}

// Elements are m[column][row]. Both branches map the near plane to depth -1 and the far plane to
// +1. In perspective with n = 1 and f = 3, z = 1 gives (2 * 1 - 3) / 1 = -1 and z = 3 gives (2 * 3
// - 3) / 3 = 1.
Mat4 Camera::projectionMatrix(float aspectRatio) const {
  Mat4 p;
  float n = nearClipPlane, f = farClipPlane;
  float depthRange = safe(f - n);
  if (orthographic) {
    // orthographicSize is half the visible height: with size 5, a point 5 units above the axis
    // lands on the top edge.
    p.m[0][0] = 1 / safe(orthographicSize * aspectRatio);
    p.m[1][1] = 1 / safe(orthographicSize);
    p.m[2][2] = 2 / depthRange;
    p.m[3][2] = -(f + n) / depthRange;
  } else {
    // fieldOfView is the full vertical angle in degrees: 90 gives a focal of 1, so a point as high
    // as it is far lies on the top edge.
    float focal = 1 / std::tan(fieldOfView * 0.5f * kDeg2Rad);
    p.m[0][0] = focal / safe(aspectRatio);
    p.m[1][1] = focal;
    p.m[2][2] = (f + n) / depthRange;
    p.m[3][2] = -2 * f * n / depthRange;
    // These two make w the camera-space z alone, which is the perspective divisor. It is positive
    // in front of the camera.
    p.m[2][3] = 1;
    p.m[3][3] = 0;
  }
  return p;
}

// The visible area maps to 0..1 in x and y, while z stays the distance along the camera's forward
// axis, not a projected depth. That lets viewportToWorldPoint take the result back unchanged.
Vec3 Camera::worldToViewportPoint(Vec3 world, Vec2 screen) const {
  Vec3 c = worldToCameraMatrix().transformPoint(world);
  Mat4 p = projectionMatrix(aspect(screen));
  float x = c.x * p.m[0][0], y = c.y * p.m[1][1];
  if (!orthographic) {
    // The divisor keeps its sign, so a point behind the camera comes out mirrored through the
    // centre. Only its negative z tells it apart from a visible point.
    x /= safe(c.z);
    y /= safe(c.z);
  }
  return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, c.z};
}

// Undoes worldToViewportPoint. viewport.z is the distance along forward, not along the slanted
// ray; in perspective a z of 0 gives the camera's own position for every x and y.
Vec3 Camera::viewportToWorldPoint(Vec3 viewport, Vec2 screen) const {
  Mat4 p = projectionMatrix(aspect(screen));
  float x = (viewport.x * 2 - 1) / p.m[0][0], y = (viewport.y * 2 - 1) / p.m[1][1];
  if (!orthographic) {
    x *= viewport.z;
    y *= viewport.z;
  }
  return transform().position() + transform().rotation() * Vec3{x, y, viewport.z};
}

// The ray starts on the near plane, not at the camera. In perspective its direction comes from the
// camera position to that start, so nearClipPlane must not be 0, or the two points coincide.
Ray Camera::viewportPointToRay(Vec2 viewport, Vec2 screen) const {
  Vec3 nearPoint = viewportToWorldPoint({viewport.x, viewport.y, nearClipPlane}, screen);
  if (orthographic) return Ray{nearPoint, transform().forward()};
  return Ray{nearPoint, (nearPoint - transform().position()).normalized()};
}

// Places the viewport point inside the camera's rect: with rect.x and rect.z both 0.5 on a screen
// 1920 wide, a viewport x of 0.5 becomes (0.5 + 0.25) * 1920 = 1440.
Vec3 Camera::worldToScreenPoint(Vec3 world, Vec2 screen) const {
  Vec3 v = worldToViewportPoint(world, screen);
  return {(rect.x + v.x * rect.z) * screen.x, (rect.y + v.y * rect.w) * screen.y, v.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 point, Vec2 screen) const {
  // The same steps as worldToScreenPoint in reverse: pixel 1440 of 1920 is 0.75, and (0.75 - 0.5)
  // / 0.5 gives back 0.5.
  Vec3 viewport{(point.x / safe(screen.x) - rect.x) / safe(rect.z), (point.y / safe(screen.y) - rect.y) / safe(rect.w),
                point.z};
  return viewportToWorldPoint(viewport, screen);
}

Ray Camera::screenPointToRay(Vec2 point, Vec2 screen) const {
  Vec3 viewport{(point.x / safe(screen.x) - rect.x) / safe(rect.z), (point.y / safe(screen.y) - rect.y) / safe(rect.w),
                0};
  return viewportPointToRay({viewport.x, viewport.y}, screen);
}

void Camera::onEnable() { renderService().add(*this); }
void Camera::onDisable() { renderService().remove(*this); }

void Camera::inspect(Value& out) const {
  out.set("depth", depth);
  out.set("fieldOfView", fieldOfView);
  out.set("orthographic", orthographic);
}

void Camera::describe(TypeInfo<Camera>& t) {
  t.field("orthographic", &Camera::orthographic);
  t.field("fieldOfView", &Camera::fieldOfView);
  t.field("orthographicSize", &Camera::orthographicSize);
  t.field("nearClipPlane", &Camera::nearClipPlane);
  t.field("farClipPlane", &Camera::farClipPlane);
  t.field("clearFlags", &Camera::clearFlags);
  t.field("backgroundColor", &Camera::backgroundColor);
  t.field("depth", &Camera::depth);
  t.field("rect", &Camera::rect);
  t.field("targetTexture", &Camera::targetTexture);
  t.field("depthTextureMode", &Camera::depthTextureMode);
  t.field("cullingMask", &Camera::cullingMask);
  t.field("fog", &Camera::fog);
  t.field("sky", &Camera::sky);
  t.field("evenLight", &Camera::evenLight);
}

SEA_REGISTER(Camera);

}  // namespace sea
