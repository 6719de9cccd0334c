// Layout arithmetic shared by the layout component, hit testing and (later)
// the renderer: a root canvas's frame and each object's rectangle in its
// parent's rectangle, in canvas units (see platform/ui_layout.h).
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/ui_layout.h"

namespace sea {

class World;

// A root canvas with its scale and its rectangle in canvas units.
struct CanvasFrame {
  Canvas* canvas = nullptr;
  float scale = 1;
  Rect units;  // (0, 0) to the screen size over the scale
};

CanvasFrame frameOf(Canvas& canvas);
// The outermost canvas at or above `obj`, or nullptr.
Canvas* rootCanvasOf(const SceneObject& obj);
// The point of the parent's rectangle that the layout's pivot sits on when
// anchoredPosition is zero: the pivot's place in the box between the anchors.
Vec2 anchorPoint(const RectLayout& layout, const Rect& parent);
// `obj`'s rectangle inside its parent's (both in canvas units): its own
// layout applied (the anchors mark a box in the parent; the size is that
// box's plus sizeDelta), or the parent's rectangle when it has none.
Rect placeInParent(const SceneObject& obj, const Rect& parent);
// `obj`'s rectangle in canvas units and its root canvas's frame; nullopt outside a canvas.
std::optional<std::pair<Rect, CanvasFrame>> unitsRectOf(const SceneObject& obj);
Rect toScreen(const Rect& units, float scale);
// Root canvases that are active and enabled, in drawing order (by sort
// order, equal ones in hierarchy order).
std::vector<Canvas*> drawnCanvases(World& world);

}  // namespace sea
