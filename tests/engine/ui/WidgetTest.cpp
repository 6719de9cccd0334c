// Widgets on their own: when a button takes a press, a binding that has
// lost its target, the clamped image fill, the slider's limits and its
// value-changed bindings and listeners.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiProbe.h"
#include "engine/core/shell/Log.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Creates single widgets in code, without a scene file or canvas, and calls their methods
// directly. Bindings find the probe by target, script name and operation name, while listeners
// capture the fixture; both end in the probe's list of calls, so one comparison covers what ran
// and in which order. The loops reuse the one probe and engine of the fixture.
class Widgets : public ::testing::Test {
 protected:
  testing::TestEngine engine;
  // Members are built in the order they are declared, and createObject is given no engine, so the
  // engine must stay declared first.
  SceneObject& probeObject = createObject("Probe");
  UiProbe& probe = probeObject.addComponent<UiProbe>();

  ButtonBinding noteBinding(const char* what) {
    ButtonBinding b;
    b.target = probeObject;
    b.script = "UiProbe";
    b.op = "note";
    b.arg = what;
    return b;
  }
};

struct PressCase {
  // The first flag acts on the parent, never on the button itself, so the second row shows that an
  // inactive parent is enough to refuse a press.
  bool parentActive, enabled, interactable, pressed;
};

TEST_F(Widgets, AButtonTakesAPressOnlyWhenActiveEnabledAndInteractable) {
  const PressCase cases[] = {
      {true, true, true, true},
      {false, true, true, false},
      {true, false, true, false},
      {true, true, false, false},
  };
  for (const auto& c : cases) {
    SceneObject& parent = createObject("Panel");
    Button& button = createObject("Button", &parent).addComponent<Button>();
    button.onClick.push_back(noteBinding("binding"));
    button.addListener([this] { probe.note("listener"); });
    parent.setActive(c.parentActive);
    button.setEnabled(c.enabled);
    button.interactable = c.interactable;
    // The probe is shared by all rows, so the calls of the previous row must go before this one is
    // counted.
    probe.calls.clear();
    EXPECT_EQ(button.press(), c.pressed);
    // Two calls are one binding and one listener; a refused press runs neither.
    EXPECT_EQ(probe.calls.size(), c.pressed ? 2u : 0u);
  }
}

TEST_F(Widgets, ABindingWhoseTargetIsGoneIsLoggedAndTheRestStillRun) {
  SceneObject& doomed = createObject("Doomed");
  doomed.addComponent<UiProbe>();
  Button& button = createObject("Button").addComponent<Button>();
  ButtonBinding lost = noteBinding("lost");
  // Only the target differs from the sound bindings around it, so a missing target is the sole
  // reason for it to fail.
  lost.target = doomed;
  button.onClick = {noteBinding("first"), lost, noteBinding("last")};
  // The exception must not leave press(): its text goes to the log, the next listener still runs
  // and the press still counts as taken.
  button.addListener([] { throw std::runtime_error("listener fault"); });
  button.addListener([this] { probe.note("listener"); });
  destroy(doomed);
  // A frame passes between destroying the target and the press, giving the engine the chance to
  // finish the removal.
  engine->frame();
  EXPECT_TRUE(button.press());
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"first", "last", "listener"}));
  EXPECT_TRUE(engine->log().contains("binding UiProbe.note has no target"));
  EXPECT_TRUE(engine->log().contains("listener fault"));
}

TEST_F(Widgets, ImageFillIsClampedToZeroToOne) {
  const std::pair<float, float> cases[] = {
      {0.5f, 0.5f}, {0, 0}, {1, 1}, {-0.25f, 0}, {1.5f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  Image& image = createObject("Bar").addComponent<Image>();
  // A new image starts completely filled.
  EXPECT_EQ(image.fillAmount(), 1);
  for (auto [set, read] : cases) {
    image.setFillAmount(set);
    EXPECT_EQ(image.fillAmount(), read) << "set " << set;
  }
}

struct SliderCase {
  float min, max;
  bool whole;
  float set, read;
};

TEST_F(Widgets, SliderValuesStayWithinTheLimits) {
  const SliderCase cases[] = {
      {0, 1, false, 0.25f, 0.25f},
      {0, 1, false, -3, 0},
      {0, 1, false, 7, 1},
      {-5, 5, false, -2.5f, -2.5f},
      {0, 10, true, 3.4f, 3},
      {0, 10, true, 3.6f, 4},
      {0, 10, true, 12.7f, 10},
      {2, 1, false, 1.5f, 2},  // a maximum below the minimum pins the minimum
      {0, 1, false, std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    // A new slider for each row keeps the limits of one row from moving the value of the next.
    Slider& slider = createObject("Slider").addComponent<Slider>();
    slider.setMinValue(c.min);
    slider.setMaxValue(c.max);
    slider.setWholeNumbers(c.whole);
    // Set last, so that it meets the final limits and rounding: with 0 to 10 and whole numbers,
    // 3.6 becomes 4 and 12.7 becomes 10.
    slider.setValue(c.set);
    EXPECT_EQ(slider.value(), c.read) << c.min << " … " << c.max << (c.whole ? " whole" : "") << ", set " << c.set;
  }
}

TEST_F(Widgets, ASliderTellsItsBindingsThenItsListenersTheNewValue) {
  Slider& slider = createObject("Slider").addComponent<Slider>();
  SliderBinding b;
  b.target = probeObject;
  b.script = "UiProbe";
  b.op = "level";
  slider.onValueChanged.push_back(b);
  slider.addListener([this](float v) { probe.note("listener " + std::to_string(v)); });

  slider.setValue(0.5f);
  slider.setValue(0.5f);  // unchanged: nobody hears of it
  slider.setValue(3);     // clamped to 1
  // Changes the value without adding to the list, so the four entries below come from just two of
  // the calls: 0.5 and the clamped 3.
  slider.setValueWithoutNotify(0.25f);
  EXPECT_EQ(slider.value(), 0.25f);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"level 0.500000", "listener 0.500000", "level 1.000000",
                                                   "listener 1.000000"}));

  // A limit that moves past the value brings it along, and says so.
  probe.calls.clear();
  // The value stands at 0.25 from the silent change above, so the new maximum pulls it down to
  // 0.125 and both the binding and the listener are told once. Raising the maximum afterwards adds
  // no entry.
  slider.setMaxValue(0.125f);
  slider.setMaxValue(4);  // the value stays where it was brought
  EXPECT_EQ(slider.value(), 0.125f);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"level 0.125000", "listener 0.125000"}));
}

}  // namespace
}  // namespace sea
