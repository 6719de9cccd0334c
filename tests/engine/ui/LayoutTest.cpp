// Layout: rectangles from anchors, pivots, positions and sizes inside a
// parent, nested under a scaled canvas, the canvas scale modes, and moving a
// pivot onto a screen point.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "UiTestHelpers.h"
#include "platform/camera.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Places objects under a canvas and compares their screen rectangles, in pixels from the
// bottom-left, with values worked out by hand. A rectangle is resolved from the outermost canvas
// down through each parent in canvas units, then multiplied by the canvas scale. The tests read
// results straight after a change, with no frame in between, so layout has to be computed when
// asked for.
class Layout : public ::testing::Test {
 protected:
  testing::TestEngine engine;
};

// One row of the placement table. A Placement lists the lower anchor, upper anchor, pivot,
// position and size, in that order.
struct PlacementCase {
  const char* what;
  std::optional<Placement> layout;  // nullopt: the object has no RectLayout
  Rect expected;
};

TEST_F(Layout, AnObjectSitsInItsParentByAnchorsPivotPositionAndSize) {
  // The parent is the rectangle (100, 50, 400 x 200).
  const Placement parentRect{{0, 0}, {0, 0}, {0, 0}, {100, 50}, {400, 200}};
  // Size adds to the span between the anchors, and position moves the pivot from its place within
  // that span. For the uneven insets the width is 400 - 30 = 370, the pivot sits at 100 + 200 + 5
  // = 305 and the left edge at 305 - 185 = 120. For the outside pivot the anchor is at x = 300,
  // and a pivot of 2 puts the left edge 2 * 50 further left, at 200.
  const PlacementCase cases[] = {
      {"centred point anchor, default size", Placement{}, {250, 100, 100, 100}},
      {"bottom-left anchor and pivot, offset up-right", Placement{{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 30}},
       {110, 70, 50, 30}},
      {"top-right anchor and pivot, offset down-left", Placement{{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 30}},
       {440, 210, 50, 30}},
      {"full stretch", Placement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {100, 50, 400, 200}},
      {"stretch with even insets", Placement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, {110, 60, 380, 180}},
      {"stretch with uneven insets (20 left, 10 right)", Placement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-30, 0}},
       {120, 50, 370, 200}},
      {"stretched along the bottom", Placement{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 40}}, {100, 50, 400, 40}},
      {"anchors at quarter marks", Placement{{0.25f, 0.5f}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
       {200, 150, 200, 100}},
      {"pivot outside the rectangle", Placement{{0.5f, 0.5f}, {0.5f, 0.5f}, {2, 0.5f}, {0, 0}, {50, 50}},
       {200, 125, 50, 50}},
      {"no layout: covers the parent", std::nullopt, {100, 50, 400, 200}},
  };
  SceneObject& canvas = pixelCanvas("Canvas");
  SceneObject& parent = placed("Parent", canvas, parentRect);
  for (const auto& c : cases) {
    SceneObject& obj = c.layout ? placed("Child", parent, *c.layout) : createObject("Child", &parent);
    EXPECT_EQ(ui::screenRect(obj), c.expected) << c.what;
    // Removed after its case so that children don't pile up under the shared parent.
    destroy(obj);
  }
}

TEST_F(Layout, NestedObjectsUnderAScaledCanvas) {
  // Two screen pixels per canvas unit: the canvas is 640 x 360 units.
  SceneObject& canvas = pixelCanvas("Canvas", 2);
  // In units this is 600 x 320 at (20, 20), which the scale of 2 turns into 1200 x 640 at (40,
  // 40).
  SceneObject& panel = placed("Panel", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}});
  // The panel's bottom-right corner is (620, 20) in units, so the pivot lands on (610, 30) and the
  // left edge on 510. Doubled, that is (1020, 60).
  SceneObject& close = placed("Close", panel, {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50}});
  SceneObject& label = createObject("Label", &close);
  SceneObject& elsewhere = createObject("Elsewhere");
  RectLayout& unused = elsewhere.addComponent<RectLayout>();
  (void)unused;

  EXPECT_EQ(ui::screenRect(canvas), (Rect{0, 0, 1280, 720}));
  EXPECT_EQ(ui::screenRect(panel), (Rect{40, 40, 1200, 640}));
  EXPECT_EQ(ui::screenRect(close), (Rect{1020, 60, 200, 100}));
  EXPECT_EQ(ui::screenRect(label), ui::screenRect(close));
  // A layout with no canvas above it has no screen rectangle at all, rather than an empty one.
  EXPECT_EQ(ui::screenRect(elsewhere), std::nullopt);

  // Only the outermost canvas is a root: an inner one is laid out like any object.
  close.addComponent<Canvas>().scaleFactor = 5;
  EXPECT_EQ(ui::screenRect(label), (Rect{1020, 60, 200, 100}));
}

struct ScaleCase {
  const char* what;
  ScaleMode mode;
  float scaleFactor;
  Vec2 reference;
  float match;
  Vec2 screen;
  float expected;
};

TEST_F(Layout, CanvasScaleFollowsItsModeAndTheScreen) {
  const float root2 = std::sqrt(2.0f);
  // `match` blends the width and height ratios by their powers, not by averaging: with ratios 1
  // and 2, halfway is sqrt(1 * 2), about 1.414, and not 1.5. In constant mode the reference and
  // the screen size play no part.
  const ScaleCase cases[] = {
      {"constant, 1", ScaleMode::ConstantPixelSize, 1, {1280, 720}, 0, {1920, 1080}, 1},
      {"constant, 2.5", ScaleMode::ConstantPixelSize, 2.5f, {1280, 720}, 0, {1280, 720}, 2.5f},
      {"constant, 0 is floored at 0.01", ScaleMode::ConstantPixelSize, 0, {1280, 720}, 0, {1280, 720}, 0.01f},
      {"with screen, screen as designed", ScaleMode::ScaleWithScreenSize, 1, {1280, 720}, 0.5f, {1280, 720}, 1},
      {"with screen, twice the design", ScaleMode::ScaleWithScreenSize, 1, {640, 360}, 0, {1280, 720}, 2},
      {"with screen, taller, by width", ScaleMode::ScaleWithScreenSize, 1, {1280, 720}, 0, {1280, 1440}, 1},
      {"with screen, taller, by height", ScaleMode::ScaleWithScreenSize, 1, {1280, 720}, 1, {1280, 1440}, 2},
      {"with screen, taller, halfway", ScaleMode::ScaleWithScreenSize, 1, {1280, 720}, 0.5f, {1280, 1440}, root2},
      {"with screen, wider, halfway", ScaleMode::ScaleWithScreenSize, 1, {1280, 720}, 0.5f, {2560, 720}, root2},
  };
  Canvas& canvas = createObject("Canvas").addComponent<Canvas>();
  for (const auto& c : cases) {
    Camera::setScreenSize(c.screen);
    canvas.scaleMode = c.mode;
    canvas.scaleFactor = c.scaleFactor;
    canvas.referenceResolution = c.reference;
    canvas.matchWidthOrHeight = c.match;
    EXPECT_FLOAT_EQ(canvas.scale(), c.expected) << c.what;
  }
}

TEST_F(Layout, AScreenThatGrowsScalesTheLayoutWithIt) {
  SceneObject& canvasObj = createObject("Canvas");
  Canvas& canvas = canvasObj.addComponent<Canvas>();
  canvas.scaleMode = ScaleMode::ScaleWithScreenSize;
  // At scale 1 the top-right corner gives 1280 - 20 - 100 = 1160 and 720 - 20 - 40 = 660. Doubling
  // the screen doubles the inset and the size too.
  SceneObject& button = placed("Button", canvasObj, {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 40}});
  EXPECT_EQ(ui::screenRect(button), (Rect{1160, 660, 100, 40}));
  Camera::setScreenSize({2560, 1440});
  EXPECT_EQ(ui::screenRect(button), (Rect{2320, 1320, 200, 80}));
}

TEST_F(Layout, APivotMovesOntoAScreenPoint) {
  SceneObject& canvas = pixelCanvas("Canvas", 2);
  SceneObject& panel = placed("Panel", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}});
  SceneObject& close = placed("Close", panel, {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50}});
  RectLayout& layout = *close.getComponent<RectLayout>();
  // Pivot (1, 0) is the bottom-right corner: 1020 + 200 = 1220.
  EXPECT_EQ(layout.pivotScreenPosition(), Vec2(1220, 60));

  ASSERT_TRUE(layout.placePivotAt({100, 200}));
  EXPECT_EQ(layout.pivotScreenPosition(), Vec2(100, 200));
  // The size is kept, so the left edge goes to 100 - 200 = -100; being partly off screen is no
  // reason to refuse.
  EXPECT_EQ(ui::screenRect(close), (Rect{-100, 200, 200, 100}));

  RectLayout& onCanvas = canvas.addComponent<RectLayout>();
  // The root canvas is the screen area itself and can't be moved within anything.
  EXPECT_FALSE(onCanvas.placePivotAt({1, 1}));
  RectLayout& loose = createObject("Loose").addComponent<RectLayout>();
  EXPECT_FALSE(loose.placePivotAt({1, 1}));
  // A refused call must leave the position untouched.
  EXPECT_EQ(loose.anchoredPosition, Vec2(0, 0));
  EXPECT_EQ(loose.pivotScreenPosition(), std::nullopt);
}

}  // namespace
}  // namespace sea
