// Layout arithmetic: canvas frames and rectangles from anchors, pivots,
// positions and sizes.
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/core/scene/World.h"
#include "platform/camera.h"

namespace sea {

// Turns anchors, pivots and sizes into rectangles. A canvas frame holds the screen's size in
// canvas units, so 1280 × 720 pixels at scale 2 are 640 × 360. placeInParent goes one step down
// from a parent's rectangle, unitsRectOf repeats that step from the root canvas to the object, and
// toScreen multiplies the result back into pixels.
CanvasFrame frameOf(Canvas& canvas) {
  CanvasFrame frame;
  frame.canvas = &canvas;
  frame.scale = canvas.scale();
  Vec2 screen = Camera::screenSize();
  frame.units = {0, 0, screen.x / frame.scale, screen.y / frame.scale};
  return frame;
}

Canvas* rootCanvasOf(const SceneObject& obj) {
  Canvas* root = nullptr;
  // Goes on to the top instead of stopping at the first canvas found, so the outermost of nested
  // canvases wins.
  for (const SceneObject* o = &obj; o; o = o->parent())
    if (Canvas* c = o->getComponent<Canvas>()) root = c;
  return root;
}

Vec2 anchorPoint(const RectLayout& layout, const Rect& parent) {
  auto along = [](float aMin, float aMax, float pivot) { return aMin + (aMax - aMin) * pivot; };
  return {parent.x + along(layout.anchorMin.x, layout.anchorMax.x, layout.pivot.x) * parent.width,
          parent.y + along(layout.anchorMin.y, layout.anchorMax.y, layout.pivot.y) * parent.height};
}

Rect placeInParent(const SceneObject& obj, const Rect& parent) {
  const RectLayout* layout = obj.getComponent<RectLayout>();
  if (!layout) return parent;
  Vec2 size((layout->anchorMax.x - layout->anchorMin.x) * parent.width + layout->sizeDelta.x,
            (layout->anchorMax.y - layout->anchorMin.y) * parent.height + layout->sizeDelta.y);
  // In a 200 × 100 parent at (0, 0), with anchors and pivot at 0.5, sizeDelta 40 × 20 and
  // anchoredPosition (10, 0), the pivot lands on (110, 50) and the rectangle starts at (90, 40).
  Vec2 pivotAt = anchorPoint(*layout, parent) + layout->anchoredPosition;
  return {pivotAt.x - layout->pivot.x * size.x, pivotAt.y - layout->pivot.y * size.y, size.x, size.y};
}

std::optional<std::pair<Rect, CanvasFrame>> unitsRectOf(const SceneObject& obj) {
  Canvas* root = rootCanvasOf(obj);
  if (!root) return std::nullopt;
  std::vector<const SceneObject*> chain;  // obj up to, not including, the canvas
  for (const SceneObject* o = &obj; o != &root->object(); o = o->parent()) chain.push_back(o);
  CanvasFrame frame = frameOf(*root);
  Rect rect = frame.units;
  // Read backwards, from the canvas's child down to `obj`, because a parent's rectangle must be
  // known before its child can be placed.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) rect = placeInParent(**it, rect);
  return std::pair{rect, frame};
}

Rect toScreen(const Rect& units, float scale) {
  return {units.x * scale, units.y * scale, units.width * scale, units.height * scale};
}

std::vector<Canvas*> drawnCanvases(World& world) {
  std::vector<Canvas*> out;
  for (SceneObject* o : world.allObjects(false)) {
    Canvas* c = o->getComponent<Canvas>();
    if (c && c->enabled() && rootCanvasOf(*o) == c) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

}  // namespace sea
