// Held / down / up for named buttons, keys and mouse buttons, from the
// scripted source, through the mapping of tests/fixtures/input/input.json.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/ScriptedInput.h"
#include "platform/input.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Runs one press-and-release timeline over several kinds of control and checks in which frame
// held, down and up are true. Each table row wraps its control in small functions, one to hold or
// let go through the scripted source and three to read the state, so a single loop serves them
// all. The readers name no engine, so they are to be called only while the row's engine lives.
struct Control {
  const char* what;
  std::function<void(ScriptedInput&, bool)> hold;
  std::function<bool()> held, down, up;
};

TEST(InputPhases, DownOnTheFirstFrameHeldThroughUpOnTheFrameAfterRelease) {
  const Control controls[] = {
      {"a mapped button", [](ScriptedInput& in, bool on) { in.setKey(KeyCode::Space, on); },
       [] { return Input::button("Jump"); }, [] { return Input::buttonDown("Jump"); },
       [] { return Input::buttonUp("Jump"); }},
      {"a button held by name", [](ScriptedInput& in, bool on) { in.set("Fire", on ? 1.0f : 0.0f); },
       [] { return Input::button("Fire"); }, [] { return Input::buttonDown("Fire"); },
       [] { return Input::buttonUp("Fire"); }},
      {"a key", [](ScriptedInput& in, bool on) { in.setKey(KeyCode::R, on); }, [] { return Input::key(KeyCode::R); },
       [] { return Input::keyDown(KeyCode::R); }, [] { return Input::keyUp(KeyCode::R); }},
      {"a mouse button", [](ScriptedInput& in, bool on) { in.setKey(KeyCode::Mouse1, on); },
       [] { return Input::mouseButton(1); }, [] { return Input::mouseButtonDown(1); },
       [] { return Input::mouseButtonUp(1); }},
      {"a mouse button as a mapped button", [](ScriptedInput& in, bool on) { in.setKey(KeyCode::Mouse0, on); },
       [] { return Input::button("Fire1"); }, [] { return Input::buttonDown("Fire1"); },
       [] { return Input::buttonUp("Fire1"); }},
  };
  for (const Control& c : controls) {
    SCOPED_TRACE(c.what);
    // A fresh engine for each row, so no key held for one control carries over to the next.
    testing::TestEngine engine{testing::fixture("input")};
    ScriptedInput& in = engine->input().scripted();
    engine->frame();
    EXPECT_FALSE(c.held() || c.down() || c.up());

    c.hold(in, true);
    EXPECT_FALSE(c.held()) << "nothing changes before the next frame";
    engine->frame();
    EXPECT_TRUE(c.held());
    EXPECT_TRUE(c.down());
    EXPECT_FALSE(c.up());
    // A second frame with the control still held: held goes on, but down was for the first frame
    // alone.
    engine->frame();
    EXPECT_TRUE(c.held());
    EXPECT_FALSE(c.down());

    c.hold(in, false);
    engine->frame();
    EXPECT_FALSE(c.held());
    EXPECT_TRUE(c.up());
    EXPECT_FALSE(c.down());
    // Up lasts one frame as well; after it the control is idle again.
    engine->frame();
    EXPECT_FALSE(c.up());
  }
}

}  // namespace
}  // namespace sea
