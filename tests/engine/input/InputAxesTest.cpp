// Named axes through the mapping of tests/fixtures/input/input.json:
// smoothing of key axes (sensitivity, gravity, snap), the dead zone, mouse
// and gamepad bindings, names set directly, unknown names, and mappings
// that are refused.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/shell/Log.h"
#include "engine/input/InputMapping.h"
#include "engine/input/ScriptedInput.h"
#include "platform/input.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Runs the real engine one frame at a time against a scripted input source. Tests set keys, stick
// values or mouse motion on that source, step frames, then read the result through the static
// Input calls, so a change shows only after a frame has run. What is set on the source stays held
// until it is set again, which is why tests release keys and clear motion by hand. The mapping
// tests also call the parser directly on small JSON texts, and the last test starts its own engine
// on the shipped content instead of the fixture.
class InputAxes : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame();  // 1/60 s each
  }
  testing::TestEngine engine{testing::fixture("input")};
  // A reference into the engine above, so it must stay declared after it: members are initialised
  // in declaration order.
  ScriptedInput& in = engine->input().scripted();
};

TEST_F(InputAxes, KeyAxesRiseAtTheirSensitivityAndFallAtTheirGravity) {
  in.setKey(KeyCode::D, true);
  frames(10);  // 3 units/s for 1/6 s
  EXPECT_NEAR(Input::axis("Horizontal"), 0.5f, 1e-4);
  // The raw reading skips the smoothing and is already at 1 while the smoothed one is halfway.
  EXPECT_EQ(Input::axisRaw("Horizontal"), 1.0f);
  // Twenty more steps of 3/60 would reach 1.5, so this reads 1 only if the value is clamped.
  frames(20);
  EXPECT_EQ(Input::axis("Horizontal"), 1.0f) << "it stops at 1";
  in.setKey(KeyCode::D, false);
  // Five frames take 5 × 3/60 = 0.25 off the full value.
  frames(5);
  EXPECT_NEAR(Input::axis("Horizontal"), 0.75f, 1e-4);
  EXPECT_EQ(Input::axisRaw("Horizontal"), 0.0f);
  // Again more than needed: 0.75 is gone after 15 frames, and the rest must not carry it below
  // zero.
  frames(20);
  EXPECT_EQ(Input::axis("Horizontal"), 0.0f);
}

TEST_F(InputAxes, SnapStartsTheOppositeDirectionFromZero) {
  in.setKey(KeyCode::RightArrow, true);
  frames(30);
  // Release and opposite press fall in the same frame, so gravity gets no frame of its own and
  // both axes start the next one from 1.
  in.setKey(KeyCode::RightArrow, false);
  in.setKey(KeyCode::A, true);
  // One frame moves an axis by 0.05: Horizontal drops to 0 first and reads -0.05, Steer only comes
  // down to 0.95.
  frames(1);
  EXPECT_NEAR(Input::axis("Horizontal"), -0.05f, 1e-4) << "snap: from 0 towards -1";
  EXPECT_NEAR(Input::axis("Steer"), 0.95f, 1e-4) << "no snap: from 1 towards -1";
  EXPECT_EQ(Input::axisRaw("Steer"), -1.0f);
  in.setKey(KeyCode::D, true);  // both ways at once: back towards 0
  frames(1);
  EXPECT_EQ(Input::axisRaw("Steer"), 0.0f);
}

TEST_F(InputAxes, TheGamepadDeadZoneReadsZeroAndStretchesTheRest) {
  struct Case {
    float stick, axis;
  };
  // The dead zone is 0.2 and the remaining 0.8 is stretched to the full range, sign kept: 0.6
  // gives (0.6 - 0.2) / 0.8 = 0.5. The edge itself still reads zero.
  const Case cases[] = {{0.1f, 0}, {0.2f, 0}, {-0.2f, 0}, {0.6f, 0.5f}, {-0.6f, -0.5f}, {1, 1}};
  for (const Case& c : cases) {
    in.setGamepadAxis(0, c.stick);
    // One frame is enough even from 0.5 to -0.5, as the stick is not smoothed; raw and smoothed
    // readings therefore agree.
    frames(1);
    EXPECT_NEAR(Input::axis("Horizontal"), c.axis, 1e-5) << c.stick;
    EXPECT_NEAR(Input::axisRaw("Horizontal"), c.axis, 1e-5) << c.stick;
  }
}

TEST_F(InputAxes, TheLargestBindingWinsAndMouseMotionIsScaled) {
  // Reads as -0.5 after the dead zone, so the key's 1 is larger in size and wins although the
  // signs differ.
  in.setGamepadAxis(0, -0.6f);
  in.setKey(KeyCode::D, true);
  frames(30);
  EXPECT_EQ(Input::axis("Horizontal"), 1.0f);
  in.setKey(KeyCode::D, false);
  frames(30);
  EXPECT_NEAR(Input::axis("Horizontal"), -0.5f, 1e-5) << "the stick, once the keys have let go";

  // Each reading is the motion times 0.1, with the sign turned for Y: 20 gives 2, -5 gives 0.5 and
  // a wheel of 2 gives 0.2.
  in.setMouseMotion({20, -5}, 2);
  frames(1);
  EXPECT_NEAR(Input::axis("Mouse X"), 2.0f, 1e-5);
  EXPECT_NEAR(Input::axis("Mouse Y"), 0.5f, 1e-5) << "inverted";
  EXPECT_NEAR(Input::axis("Mouse ScrollWheel"), 0.2f, 1e-5);
  in.setMouseMotion({}, 0);
  frames(1);
  EXPECT_EQ(Input::axis("Mouse X"), 0.0f);
}

TEST_F(InputAxes, ANameSetDirectlyOverridesItsMappingWhileNotZero) {
  in.setKey(KeyCode::D, true);
  frames(30);
  // Smaller than the held key's 1, so reading it back shows that a set name replaces the mapping
  // and does not compete with it by size.
  engine->input().set("Horizontal", -0.25f);
  frames(1);
  EXPECT_EQ(Input::axis("Horizontal"), -0.25f);
  EXPECT_EQ(Input::axisRaw("Horizontal"), -0.25f);
  // Zero hands the name back to its mapping. The key was held throughout, so the axis is at 1
  // after one frame; a fresh ramp from -0.25 would only have reached -0.2.
  engine->input().set("Horizontal", 0);
  frames(1);
  EXPECT_EQ(Input::axis("Horizontal"), 1.0f);
}

// Frames in which nothing held changes read as the frame before; the first
// change after a long rest shows at once, edges of buttons included.
TEST_F(InputAxes, ReadingsHoldThroughQuietFramesAndFollowTheFirstChange) {
  in.setKey(KeyCode::Space, true);
  frames(1);
  EXPECT_TRUE(Input::buttonDown("Jump"));
  frames(1);
  EXPECT_FALSE(Input::buttonDown("Jump")) << "down only on the first frame";
  EXPECT_TRUE(Input::button("Jump"));
  frames(50);
  EXPECT_TRUE(Input::button("Jump"));
  // A release and a press land together after 50 quiet frames; both must show in the very next
  // frame, the axis with its first step of 0.05.
  in.setKey(KeyCode::Space, false);
  in.setKey(KeyCode::D, true);
  frames(1);
  EXPECT_TRUE(Input::buttonUp("Jump"));
  EXPECT_NEAR(Input::axis("Horizontal"), 0.05f, 1e-4);
  frames(59);
  EXPECT_EQ(Input::axis("Horizontal"), 1.0f);
  in.setMouseMotion({20, -5}, 0);
  frames(30);
  EXPECT_NEAR(Input::axis("Mouse X"), 2.0f, 1e-5) << "motion held is read every frame";
  // The device state stays as it was and only the look scale changes, so a reading reused from the
  // frame before would still say 2.
  engine->input().setLook(2, false);
  frames(1);
  EXPECT_NEAR(Input::axis("Mouse X"), 4.0f, 1e-5) << "the look settings changed under the same motion";
  engine->input().setLook(1, false);
  // A name set directly must also end a rest, though no key or stick has moved; D is still held
  // and would read 1.
  engine->input().set("Horizontal", -0.25f);
  frames(1);
  EXPECT_EQ(Input::axis("Horizontal"), -0.25f);
  in.setKey(KeyCode::Space, true);
  frames(1);
  EXPECT_TRUE(Input::buttonDown("Jump")) << "pressed again after a long rest";
}

// A device added to the service (as the desktop's keyboard, gamepad or
// on-screen stick will be) goes through the same mapping, merged with the
// scripted source.
TEST_F(InputAxes, AnAddedDeviceFeedsTheSameMapping) {
  struct Stick : InputSource {
    float x = 0;
    bool jump = false;
    void poll(RawInput& into) override {
      into.holdGamepadAxis(0, x);
      if (jump) into.press(KeyCode(int(KeyCode::JoystickButton0) + 3));
    }
  } stick;
  // The service refers to this object and does not copy it: x and jump are set afterwards and
  // still count. The engine outlives this local, so the source has to be removed before the test
  // returns.
  engine->input().addSource(stick);
  stick.x = 0.6f;
  // Past the dead zone this is -0.25 against the added stick's 0.5; the larger one is taken, not
  // the sum.
  in.setGamepadAxis(0, -0.4f);
  stick.jump = true;
  frames(1);
  EXPECT_NEAR(Input::axis("Horizontal"), 0.5f, 1e-5) << "the larger of the two sticks";
  EXPECT_TRUE(Input::buttonDown("Jump"));
  // Taking a source away lets go of what it held, so Jump gets its up edge in the next frame.
  engine->input().removeSource(stick);
  frames(1);
  EXPECT_NEAR(Input::axis("Horizontal"), -0.25f, 1e-5);
  EXPECT_TRUE(Input::buttonUp("Jump"));
}

TEST_F(InputAxes, AnUnknownNameReadsZeroAndIsLoggedOnce) {
  frames(1);
  EXPECT_EQ(Input::axis("Sideways"), 0.0f);
  EXPECT_FALSE(Input::button("Sideways"));
  EXPECT_FALSE(Input::buttonDown("Sideways"));
  int lines = 0;
  // Each line containing the quoted name adds one; the three reads above must leave a single line
  // between them.
  for (const LogLine& line : engine->log().all()) lines += line.text.find("'Sideways'") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_FALSE(engine->log().contains("'Horizontal'"));
}

TEST_F(InputAxes, ABrokenMappingIsRefusedWithWhereAndWhyAndTheOldOneStays) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Each error names the file, the JSON path and the reason. 4294967296 is 2^32, which cut to 32
  // bits would become 0 and pass as a valid axis number; 1e300 does not fit a float.
  const Case cases[] = {
      {"[1, 2", "m.json: not valid JSON"},
      {R"({"bindings": []})", R"(m.json: /: expected {"axes": [entries...]})"},
      {R"({"axes": [{"positive": ["a"]}]})", "m.json: /axes/0/name: expected a name"},
      {R"({"axes": [{"name": "X", "positive": ["a", "lft"]}]})", "m.json: /axes/0/positive/1: unknown key 'lft'"},
      {R"({"axes": [{"name": "X", "positive": ["a"], "mouse": "x"}]})", "m.json: /axes/0: give exactly one of"},
      {R"({"axes": [{"name": "X", "gamepadAxis": 9}]})", "m.json: /axes/0/gamepadAxis: expected an axis number"},
      {R"({"axes": [{"name": "X", "gamepadAxis": 1, "deadZone": 1}]})", "m.json: /axes/0/deadZone: must be below 1"},
      {R"({"axes": [{"name": "X", "mouse": "x", "speed": 2}]})", "m.json: /axes/0/speed: unknown member"},
      {R"({"axes": [{"name": "X", "mouse": "x", "rate": 2}]})", "m.json: /axes/0/rate: only a gamepadAxis entry"},
      {R"({"axes": [{"name": "X", "gamepadAxis": 5, "pressAt": 1.5}]})", "m.json: /axes/0/pressAt: must be at most 1"},
      {R"({"axes": [{"name": "X", "gamepadAxis": 5, "pressAt": -1}]})", "m.json: /axes/0/pressAt: -1 is out of range"},
      // Numbers past their field's type, and nesting past what the file needs.
      {R"({"axes": [{"name": "X", "gamepadAxis": 4294967296}]})",
       "m.json: /axes/0/gamepadAxis: expected an axis number 0 to 7, got 4294967296"},
      {R"({"axes": [{"name": "X", "mouse": "x", "sensitivity": 1e300}]})",
       "m.json: /axes/0/sensitivity: 1e+300 is out of range"},
      {R"({"axes": [{"name": "X", "positive": [[[[[[[[["a"]]]]]]]]]}]})", "m.json: not valid JSON: lists and objects nest"},
  };
  for (const Case& c : cases) {
    InputMapping mapping;
    std::string error;
    EXPECT_FALSE(parseInputMapping(c.text, "m.json", mapping, error)) << c.text;
    // A search allowed to match only at position 0 is a starts-with test, so the tables may leave
    // out the end of a message.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  testing::TempDir dir;
  // Picks the 'lft' row by index, so rows added above it would break the log check below. The
  // unnamed stream closes at the end of the statement, which puts the text on disk before it is
  // loaded.
  std::ofstream(dir.path() / "input.json") << cases[3].text;
  EXPECT_FALSE(engine->input().loadMapping(dir.path() / "input.json"));
  EXPECT_TRUE(engine->log().contains("unknown key 'lft'"));
  // Jump still answers to Space, so the refused file has not cleared or half replaced the mapping
  // in use.
  in.setKey(KeyCode::Space, true);
  frames(1);
  EXPECT_TRUE(Input::button("Jump"));
}

// The mapping the game ships with names every control the game reads.
TEST(ShippedInputMapping, MapsEveryNamedControl) {
  testing::TestEngine engine{SEA_CONTENT_DIR};
  engine->frame();
  for (const char* name : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Jump", "Fire1",
                           "Fire2", "Fire3", "Submit", "Cancel"}) {
    // Reading a name is what gets an unknown one logged, so this has to come before the log is
    // searched.
    EXPECT_EQ(Input::axis(name), 0.0f);
    EXPECT_FALSE(engine->log().contains(std::string("'") + name + "'")) << name << " is not mapped";
  }
  EXPECT_FALSE(engine->log().contains("input mapping not loaded"));
}

}  // namespace
}  // namespace sea
