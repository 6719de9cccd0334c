// Canvas and RectLayout: their fields, the canvas scale and placing a pivot on screen.
#include <algorithm>
#include <cmath>

#include "engine/ui/Layout.h"
#include "platform/camera.h"
#include "platform/ui_layout.h"

namespace sea {

// Gives a canvas its scale and converts between canvas units and screen pixels for objects below
// it. The layout helpers work in units; multiplying by the root canvas's scale gives pixels, and
// placing a pivot runs the same steps backwards. Objects outside a canvas have no rectangle, which
// callers see as nullopt or false.
float Canvas::scale() const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return std::max(0.01f, scaleFactor);
  // Scale with screen size: between the width's and the height's ratio to
  // the reference resolution, taken on a logarithmic scale.
  Vec2 screen = Camera::screenSize();
  // A reference of zero or less counts as ratio 1 (logarithm 0), which avoids dividing by zero.
  auto logRatio = [](float pixels, float reference) { return reference > 0 ? std::log2(pixels / reference) : 0.0f; };
  float byWidth = logRatio(screen.x, referenceResolution.x);
  float byHeight = logRatio(screen.y, referenceResolution.y);
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // For a reference of 800×600 on a 1600×600 screen the logarithms are 1 and 0; a match of 0.5
  // gives 2^0.5, about 1.41.
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

void Canvas::describe(TypeInfo<Canvas>& t) {
  t.field("sortOrder", &Canvas::sortOrder);
  t.field("scaleMode", &Canvas::scaleMode);
  t.field("scaleFactor", &Canvas::scaleFactor);
  t.field("referenceResolution", &Canvas::referenceResolution);
  t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

std::optional<Vec2> RectLayout::pivotScreenPosition() const {
  auto placed = unitsRectOf(object());
  if (!placed) return std::nullopt;
  Rect r = toScreen(placed->first, placed->second.scale);
  return Vec2(r.x + pivot.x * r.width, r.y + pivot.y * r.height);
}

bool RectLayout::placePivotAt(Vec2 screenPoint) {
  Canvas* root = rootCanvasOf(object());
  // The root canvas's own object fills the screen and has no parent rectangle to be placed in.
  // Past this check the object has a parent at or below the root, so the parent's rectangle below
  // exists.
  if (!root || &root->object() == &object()) return false;
  auto parent = unitsRectOf(*object().parent());
  // At scale 2, screen point (400, 300) is (200, 150) in units; with the anchor point at (100,
  // 100), anchoredPosition becomes (100, 50).
  anchoredPosition = screenPoint / parent->second.scale - anchorPoint(*this, parent->first);
  return true;
}

void RectLayout::inspect(Value& out) const {
  if (auto r = ui::screenRect(object()))
    out.set("rect", Value::List{double(r->x), double(r->y), double(r->width), double(r->height)});
}

void RectLayout::describe(TypeInfo<RectLayout>& t) {
  t.field("anchorMin", &RectLayout::anchorMin);
  t.field("anchorMax", &RectLayout::anchorMax);
  t.field("pivot", &RectLayout::pivot);
  t.field("anchoredPosition", &RectLayout::anchoredPosition);
  t.field("sizeDelta", &RectLayout::sizeDelta);
}

std::optional<Rect> ui::screenRect(const SceneObject& obj) {
  auto placed = unitsRectOf(obj);
  if (!placed) return std::nullopt;
  return toScreen(placed->first, placed->second.scale);
}

SEA_REGISTER(Canvas);
SEA_REGISTER(RectLayout);

}  // namespace sea
