// The menu fixture (tests/fixtures/ui): two canvases, a panel, buttons with
// a label, a badge, a lock cover and a hidden one, a slider and a bar,
// loaded from its file. Which button a click reaches, what a press runs,
// and what the file set on every widget.
#include <gtest/gtest.h>

#include "UiProbe.h"
#include "UiTestHelpers.h"
#include "engine/core/scene/SceneManager.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Loads the menu scene into a fresh engine for each test, then drives it by screen points or by
// changing the live widgets. Clicks go through ui::hitTest and ui::clickAt; what a press or a
// slider change runs is recorded in order by the probe object of the scene, which the tests
// compare as a list. Because the engine is rebuilt each time, a test may switch widgets off or
// reorder canvases without affecting the next.
class MenuScene : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // A fatal failure in SetUp keeps the test body from running, so the tests can use probe
    // without checking it for null.
    ASSERT_TRUE(engine->scenes().loadFile(testing::fixture("ui") / "scenes" / "menu.json", &error)) << error;
    probe = &testing::findOrFail<UiProbe>("/Probe");
  }
  // The object of the button a click at `point` reaches, or "" for none.
  static std::string hitAt(Vec2 point) {
    // The result is null both when nothing lies at the point and when the topmost thing there
    // leads to no usable button; the two are not told apart.
    Button* b = ui::hitTest(point);
    return b ? b->object().name() : "";
  }
  // Returns the live component by reference, so a test can change the scene through it.
  template <class T>
  static T& widget(const char* path) {
    return testing::findOrFail<T>(path);
  }
  testing::TestEngine engine;
  UiProbe* probe = nullptr;
};

// Rectangles are x, y, width, height, measured from the bottom-left. Corner shows it: 1170 + 100
// leaves 10 to the right edge at 1280, and 660 + 50 leaves 10 to the top edge at 720.
TEST_F(MenuScene, TheFileLaysTheWidgetsOut) {
  EXPECT_EQ(rectAt("/Canvas"), (Rect{0, 0, 1280, 720}));
  EXPECT_EQ(rectAt("/Canvas/Panel"), (Rect{40, 40, 1200, 640}));
  EXPECT_EQ(rectAt("/Canvas/Panel/Play"), (Rect{540, 420, 200, 80}));
  EXPECT_EQ(rectAt("/Canvas/Panel/Play/Label"), (Rect{540, 420, 200, 80}));
  EXPECT_EQ(rectAt("/Canvas/Panel/Shop/Badge"), (Rect{720, 380, 40, 40}));
  EXPECT_EQ(rectAt("/Canvas/Panel/Locked/lock"), (Rect{540, 220, 200, 80}));
  EXPECT_EQ(rectAt("/Canvas/Panel/Volume"), (Rect{60, 60, 1160, 30}));
  EXPECT_EQ(rectAt("/Canvas/Panel/Bar"), (Rect{40, 660, 1200, 20}));
  EXPECT_EQ(rectAt("/Canvas/Corner"), (Rect{1170, 660, 100, 50}));
  EXPECT_EQ(rectAt("/Popup/Dialog"), (Rect{520, 330, 120, 60}));
}

// The sentence in each row is printed on failure, which matters because the loop carries on after
// a failed row.
struct ClickCase {
  const char* what;
  Vec2 point;
  const char* button;  // "" when no button takes the click
};

// A rectangle owns its left and bottom edges but not its right and top ones. Play spans x from 540
// to 740 and y from 420 to 500, so (540, 420) hits it while x = 740 or y = 500 misses. The badge
// spans x from 720 to 760 and y from 380 to 420, so (750, 410) lies on it and still reaches Shop,
// its parent.
TEST_F(MenuScene, AClickReachesTheTopMostButtonUnderIt) {
  const ClickCase cases[] = {
      {"on the play button's label", {640, 460}, "Play"},
      {"the bottom-left corner belongs to the button", {540, 420}, "Play"},
      {"the right edge belongs to what lies beyond", {740, 460}, ""},
      {"the top edge belongs to what lies beyond", {640, 500}, ""},
      {"on the shop button", {700, 350}, "Shop"},
      {"on the shop button's badge, where it sticks out", {750, 410}, "Shop"},
      {"the popup canvas sorts above, though earlier in the scene", {560, 350}, "Dialog"},
      {"the lock cover of a button that is not interactable", {640, 260}, ""},
      {"a button anchored to the top-right corner", {1200, 690}, "Corner"},
      {"outside the panel, on the bare canvas", {20, 20}, ""},
      {"the bar takes no clicks; the panel under it does, and has no button", {640, 670}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(hitAt(c.point), c.button) << c.what;
}

TEST_F(MenuScene, ClickingPressesOnlyWhatTheClickReaches) {
  EXPECT_TRUE(ui::clickAt({640, 460}));
  EXPECT_FALSE(ui::clickAt({640, 260}));  // locked: taken and dropped, nothing below runs
  EXPECT_FALSE(ui::clickAt({20, 20}));
  EXPECT_TRUE(ui::clickAt({560, 350}));
  // Only the first and the last click leave an entry, which shows that the two refused ones ran no
  // binding.
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"play", "ok"}));
}

// The steps build on one another: each starts from the scene as the previous one left it, so their
// order matters.
TEST_F(MenuScene, WhatLiesOnTopChangesWithActivationInteractabilityAndCanvases) {
  // The hidden button lies over the shop button; while inactive it takes nothing.
  testing::findOrFail("/Canvas/Panel/Hidden").setActive(true);
  EXPECT_EQ(hitAt({700, 350}), "Hidden");
  testing::findOrFail("/Canvas/Panel/Hidden").setActive(false);
  EXPECT_EQ(hitAt({700, 350}), "Shop");

  // The lock cover is a child of Locked and still lies over the same rectangle; the click now ends
  // at Locked, so the cover alone does not block it.
  widget<Button>("/Canvas/Panel/Locked").interactable = true;
  EXPECT_EQ(hitAt({640, 260}), "Locked");

  // A disabled button passes the click on to the button above it (none here:
  // the panel takes it).
  widget<Button>("/Canvas/Panel/Shop").setEnabled(false);
  EXPECT_EQ(hitAt({700, 350}), "");

  widget<Canvas>("/Popup").setEnabled(false);
  EXPECT_EQ(hitAt({560, 350}), "");
  // Switched back on before the order is lowered; a disabled canvas would give the same empty
  // answer and hide the effect of the order.
  widget<Canvas>("/Popup").setEnabled(true);
  widget<Canvas>("/Popup").sortOrder = -1;
  EXPECT_EQ(hitAt({560, 350}), "");  // now under the panel
  // With Shop usable again the same point finds it, which shows that the panel's canvas is now
  // searched before the popup's.
  widget<Button>("/Canvas/Panel/Shop").setEnabled(true);
  EXPECT_EQ(hitAt({560, 350}), "Shop");
}

TEST_F(MenuScene, APressRunsTheBindingsThenTheListeners) {
  Button& play = widget<Button>("/Canvas/Panel/Play");
  // The returned number is the handle for removing this listener later. Listeners run in the order
  // they were added.
  int listener = play.addListener([this] { probe->calls.push_back("listener"); });
  play.addListener([this] { probe->calls.push_back("second listener"); });
  ASSERT_TRUE(ui::clickAt({640, 460}));
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"play", "listener", "second listener"}));

  probe->calls.clear();
  play.removeListener(listener);
  // Calling press() directly skips the hit test, so only the button's own state counts here.
  play.press();
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"play", "second listener"}));
}

TEST_F(MenuScene, TheFileSetsEveryWidgetsFields) {
  const Text& label = widget<Text>("/Canvas/Panel/Play/Label");
  EXPECT_EQ(label.text, "开始");
  EXPECT_EQ(label.fontSize, 32);
  EXPECT_EQ(label.alignment, TextAlignment::MiddleCenter);
  EXPECT_EQ(label.color, Color(1, 1, 1, 1));

  const Image& bar = widget<Image>("/Canvas/Panel/Bar");
  EXPECT_EQ(bar.sprite, "bar");
  EXPECT_EQ(bar.imageType, ImageType::Filled);
  EXPECT_EQ(bar.fillMethod, FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 0.25f);
  // This is what lets a click at (640, 670), inside the bar's rectangle, go on to the panel
  // beneath.
  EXPECT_FALSE(bar.raycastTarget);

  const Slider& volume = widget<Slider>("/Canvas/Panel/Volume");
  EXPECT_EQ(volume.value(), 3);
  EXPECT_EQ(volume.maxValue(), 10);
  EXPECT_TRUE(volume.wholeNumbers());

  const Canvas& canvas = widget<Canvas>("/Canvas");
  EXPECT_EQ(canvas.scaleMode, ScaleMode::ScaleWithScreenSize);
  EXPECT_FLOAT_EQ(canvas.matchWidthOrHeight, 0.5f);
  EXPECT_EQ(widget<Canvas>("/Popup").sortOrder, 1);
}

TEST_F(MenuScene, AClonedPanelKeepsEveryWidgetSetting) {
  // The copy goes under the same canvas as the original, so its widgets are expected at the same
  // screen rectangles. Its path is asked from the object because the original panel stays beside
  // it.
  SceneObject& copy = instantiate(testing::findOrFail("/Canvas/Panel"), &testing::findOrFail("/Canvas"));
  EXPECT_EQ(ui::screenRect(testing::findOrFail(copy.path() + "/Volume")), (Rect{60, 60, 1160, 30}));
  EXPECT_FLOAT_EQ(testing::findOrFail<Image>(copy.path() + "/Bar").fillAmount(), 0.25f);
  Slider& volume = testing::findOrFail<Slider>(copy.path() + "/Volume");
  EXPECT_EQ(volume.value(), 3);
  volume.setValue(7);
  // The copied binding still reaches the probe, which lies outside the copied panel. It calls the
  // operation taking an int: 7 is noted as "count 7", where a float would read "7.000000". The
  // single entry also shows that cloning itself notified nobody.
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"count 7"}));
  EXPECT_EQ(testing::findOrFail<Text>(copy.path() + "/Play/Label").alignment, TextAlignment::MiddleCenter);
}

TEST_F(MenuScene, TheDriverSeesTheWidgetsState) {
  auto seen = [](const char* path) {
    Value out;
    // All components of the object write into one value, so the layout's "rect" and the button's
    // "interactable" can be read from the same result.
    for (const auto& c : testing::findOrFail(path).components()) c->inspect(out);
    return out;
  };
  Value label = seen("/Canvas/Panel/Play/Label");
  EXPECT_EQ(label.find("text")->asString(), "开始");
  EXPECT_EQ(label.find("rect"), nullptr);  // no layout of its own
  Value locked = seen("/Canvas/Panel/Locked");
  EXPECT_FALSE(locked.find("interactable")->asBool());
  EXPECT_EQ(*locked.find("rect"), (Value::List{540.0, 220.0, 200.0, 80.0}));
  Value bar = seen("/Canvas/Panel/Bar");
  EXPECT_DOUBLE_EQ(bar.find("fill")->asNumber(), 0.25);
  EXPECT_EQ(bar.find("sprite")->asString(), "bar");
  EXPECT_EQ(*bar.find("color"), (Value::List{1.0, 0.0, 0.0, 1.0}));
  EXPECT_DOUBLE_EQ(seen("/Canvas/Panel/Volume").find("value")->asNumber(), 3);
}

}  // namespace
}  // namespace sea
