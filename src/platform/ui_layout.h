// Where UI sits on the screen, and which button a point on the screen hits.
//
// Screen points and rectangles are in pixels from the bottom-left corner of
// the screen, y upward, as for cameras (platform/camera.h); the screen's size
// is Camera::screenSize(). A `Canvas` is a root of UI: it covers the whole
// screen and gives its subtree a scale (screen pixels per canvas unit).
// Below it, each object with a `RectLayout` is placed inside its parent's
// rectangle; an object without one covers its parent's rectangle. Layout
// values are in canvas units with the same axes: anchor (0, 0) is the
// parent's bottom-left corner, (1, 1) its top-right, and a positive
// anchoredPosition.y moves up. A UI object's Transform (position, rotation,
// scale) plays no part.
//
// Only the outermost canvas of a subtree is a root; a canvas inside another
// is laid out like any other object. Drawing order, and so what is on top:
// canvases by sort order (equal ones in hierarchy order), then within a
// canvas every object after its parent and after its earlier siblings.
#pragma once

#include <optional>
#include <span>

#include "platform/enum_text.h"
#include "platform/math.h"
#include "platform/reflect.h"

namespace sea {

class Button;

// A rectangle in pixels; (x, y) is its corner nearest the origin: the
// bottom-left one on the screen, the top-left one for Gui (platform/gui.h).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  // The edges at x and y belong to the rectangle, the far edges to its
  // neighbours, so two rectangles that touch never share a point.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

inline std::span<const char* const> enumTexts(ScaleMode) {
  static constexpr const char* words[] = {"constantPixelSize", "scaleWithScreenSize"};
  return words;
}
template <>
struct FieldCodec<ScaleMode> : EnumTextCodec<ScaleMode> {};

class Canvas : public Component {
 public:
  int sortOrder = 0;  // higher is drawn later, on top
  ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
  // Constant pixel size: screen pixels per canvas unit (at least 0.01).
  float scaleFactor = 1;
  // Scale with screen size: the screen size the layout was made for, and
  // how far the scale follows the width (0) or the height (1) of the screen.
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0;

  // Screen pixels per canvas unit at the current screen size.
  float scale() const;
  static void describe(TypeInfo<Canvas>& t);
};

class RectLayout : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;  // pivot's offset from its anchor point
  Vec2 sizeDelta{100, 100};  // size beyond the distance between the anchors

  // The pivot's point on the screen; nullopt outside a canvas.
  std::optional<Vec2> pivotScreenPosition() const;
  // Moves the object (through anchoredPosition) so that its pivot lands on
  // `screenPoint`; false, and nothing moves, outside a canvas or on the
  // canvas itself.
  bool placePivotAt(Vec2 screenPoint);

  void inspect(Value& out) const override;  // "rect": [x, y, width, height]
  static void describe(TypeInfo<RectLayout>& t);
};

namespace ui {

// The object's rectangle on the screen; nullopt when it is under no canvas.
std::optional<Rect> screenRect(const SceneObject& obj);
// The button a click at `screenPoint` reaches: the top-most UI object there
// that takes clicks (an enabled Button, or an Image or Text that is a
// raycast target), then the nearest enabled Button on it or above it. It
// must be interactable; a non-interactable one takes the click and does
// nothing with it, so nothing below gets it either. Inactive objects and
// disabled canvases take no clicks. nullptr when no button is reached.
Button* hitTest(Vec2 screenPoint);
// Presses the button that `hitTest` finds; true when a button took the
// press. The click also reaches the `Gui::button`s of the next gui phase.
// While the pointer is locked (platform/input.h) there is no point to
// click at: nothing is pressed.
bool clickAt(Vec2 screenPoint);

}  // namespace ui

}  // namespace sea
