// The vehicle set-up: each vehicle number's hull, paint, failure sequence
// and minimap centre; the control-mode buttons; the boat's power-up on the
// real boat kit.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "kits/boat/BoatController.h"
#include "platform/render.h"
#include "platform/script.h"
#include "setup/TruckSwitchManager.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Each test loads the "vehicles" scene with a chosen SELECTED_TRUCK, lets it run one frame and
// reads back what TruckSwitchManager made of it: which objects are left, what paint they carry and
// what the minimap follows. The selection and the two BoatKitSettings switches are static and
// outlive a scene, so they are put back around each test. Numbers outside 0 … 3 apply no vehicle,
// which the control tests use as a neutral start. The power-up test drives the real boat instead
// and compares its speed with its top speed.
class VehicleSetup : public ::testing::Test {
 protected:
  // TearDown() calls this again, so a test that leaves a steering switch on cannot change the next
  // one.
  void SetUp() override { BoatKitSettings::steerByAccelerometer = BoatKitSettings::steerByWheel = false; }
  void TearDown() override {
    SetUp();
    TruckSwitchManager::SELECTED_TRUCK = 0;
    // An error logged at any time in a test fails it, even when its own expectations held; this
    // also covers the vehicle numbers that apply nothing.
    for (auto& line : engine->log().all()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  }
  // Loads the scene with `truck` chosen and runs its first frame.
  TruckSwitchManager& open(int truck) {
    // The choice has to be in place before the load, since set-up acts on it by the end of the
    // first frame.
    TruckSwitchManager::SELECTED_TRUCK = truck;
    // EXPECT, because gtest's ASSERT macros return without a value and this function returns a
    // reference.
    EXPECT_TRUE(engine->scenes().loadNow("vehicles"));
    engine->frame();
    return testing::findOrFail<TruckSwitchManager>("/Setup");
  }
  testing::TestEngine engine{testing::fixture("setup")};
};

MaterialPtr sharedNamed(const char* name) {
  std::string why;
  return Materials::find(name, why);
}

// Reads the material the renderer currently uses, so comparing it with sharedNamed() tells whether
// the renderer was given paint of its own.
MaterialPtr paintOf(const char* rendererPath) { return testing::findOrFail<Renderer>(rendererPath).sharedMaterial(); }

struct Variant {
  int truck;
  std::vector<const char*> kept;       // active
  std::vector<const char*> destroyed;  // gone
  const char* follows;                 // the minimap's centre, or none
  std::vector<const char*> painted;    // renderers with the vehicle's paint
  // A pointer to member, because the table is built before any scene is loaded; it is resolved
  // against the manager of each load. Null means the texture is not checked.
  TexturePtr TruckSwitchManager::*texture;
  std::optional<Color> colour;
};

const Color kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1};
const std::vector<const char*> kFirstHullPaint = {"/B1/Body/Paint", "/Deck1"};
const std::vector<const char*> kSecondHullPaint = {"/B2/Body/Paint", "/Deck2"};
// Looked at only when no vehicle applies: all of these must then still exist and be inactive.
const std::vector<const char*> kEverything = {"/P1", "/B1", "/P2", "/B2", "/FailVideo1", "/FailVideo2", "/FailVideo3", "/FailVideo4"};

TEST_F(VehicleSetup, EachVehicleKeepsItsHullPaintAndFailureSequence) {
  // Vehicles 0 and 1 share the first hull and differ in texture; 2 and 3 share the second and
  // differ in colour. Each has a failure sequence of its own, its number plus one. 4 and -1 lie
  // just outside the range on either side.
  const Variant variants[] = {
      {0, {"/P1", "/B1", "/FailVideo1"}, {"/P2", "/B2", "/FailVideo2", "/FailVideo3", "/FailVideo4"}, "/P1",
       kFirstHullPaint, &TruckSwitchManager::P1Texture, {}},
      {1, {"/P1", "/B1", "/FailVideo2"}, {"/P2", "/B2", "/FailVideo1", "/FailVideo3", "/FailVideo4"}, "/P1",
       kFirstHullPaint, &TruckSwitchManager::P2Texture, {}},
      {2, {"/P2", "/B2", "/FailVideo3"}, {"/P1", "/B1", "/FailVideo1", "/FailVideo2", "/FailVideo4"}, "/P2",
       kSecondHullPaint, nullptr, kWhite},
      {3, {"/P2", "/B2", "/FailVideo4"}, {"/P1", "/B1", "/FailVideo1", "/FailVideo2", "/FailVideo3"}, "/P2",
       kSecondHullPaint, nullptr, kRed},
      {4, {}, {}, nullptr, {}, nullptr, {}},
      {-1, {}, {}, nullptr, {}, nullptr, {}},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE("vehicle " + std::to_string(v.truck));
    TruckSwitchManager& setup = open(v.truck);  // a fresh copy of the scene each time

    for (const char* p : v.kept) EXPECT_TRUE(findPath(p) && findPath(p)->activeSelf()) << p;
    for (const char* p : v.destroyed) EXPECT_EQ(findPath(p), nullptr) << p;
    // With no vehicle, both lists above are empty and their loops check nothing, so the untouched
    // scene is checked here.
    if (v.kept.empty()) {
      for (const char* p : kEverything) EXPECT_TRUE(findPath(p) && !findPath(p)->activeSelf()) << p << " as the scene made it";
    }

    Transform* centre = setup.Map->target.get();
    if (v.follows)
      EXPECT_EQ(centre, &testing::findOrFail(v.follows).transform());
    else
      EXPECT_EQ(centre, nullptr);

    for (const char* p : v.painted) {
      MaterialPtr m = paintOf(p);
      if (v.texture) {
        EXPECT_EQ(m->mainTexture(), setup.*v.texture) << p;
      }
      if (v.colour) {
        EXPECT_EQ(m->color(), *v.colour) << p;
      }
    }
    // The string_view makes find compare the text; two const char* would be compared by address.
    auto isPainted = [&](const char* p) { return std::find(v.painted.begin(), v.painted.end(), std::string_view(p)) != v.painted.end(); };
    // Only renderers that still exist and were not meant to be painted are compared. For vehicle 0
    // that includes Trim, which sits on the painted hull but must keep the shared material.
    for (auto [p, shared] : {std::pair{"/B1/Body/Trim", "hull1"}, {"/B1/Body/Paint", "hull1"}, {"/Deck1", "hull1"},
                             {"/B2/Body/Paint", "hull2"}, {"/Deck2", "hull2"}})
      if (findPath(p) && !isPainted(p)) {
        EXPECT_EQ(paintOf(p), sharedNamed(shared)) << p << " keeps the scene's paint";
      }
    EXPECT_EQ(sharedNamed("hull1")->mainTexture()->name, "solid:#808080") << "the shared material is never painted";
  }
}

TEST_F(VehicleSetup, ToggleAlternatesWheelAndButtonsAndTiltHidesBoth) {
  TruckSwitchManager& setup = open(7);  // no vehicle applied: the control sets as the scene made them
  struct Step {
    const char* op;
    bool isStreering, wheel, buttons, tilt;
  };
  // The steps run on one scene, so each starts from the state the last one left. isStreering is
  // true with the buttons and false with the wheel, but also false with tilt, so the flag alone
  // does not tell which set shows.
  const Step steps[] = {{"toggleControls", true, false, true, false},
                        {"toggleControls", false, true, false, false},
                        {"useStreeingNow", false, false, false, true}};
  NoReferences none;
  for (const Step& s : steps) {
    typeOf<TruckSwitchManager>().op(s.op, 0)->call(setup, {}, none);
    EXPECT_EQ(setup.isStreering, s.isStreering) << s.op;
    EXPECT_EQ(testing::findOrFail("/Controls/Wheel").activeSelf(), s.wheel) << s.op;
    EXPECT_EQ(testing::findOrFail("/Controls/Buttons").activeSelf(), s.buttons) << s.op;
    EXPECT_EQ(testing::findOrFail("/Controls/Tilt").activeSelf(), s.tilt) << s.op;
  }
}

TEST_F(VehicleSetup, ControlModeButtonsSetTheKitsSteeringSwitches) {
  open(7);
  struct Case {
    const char* script;
    const char* op;
    bool accelerometer, wheel;
  };
  // Both scripts must answer alike: useBTNnow leaves steerByAccelerometer true, useTiltNow leaves
  // it false, and both clear steerByWheel.
  const Case cases[] = {{"TruckSwitchManager", "useBTNnow", true, false},
                        {"TruckSwitchManager", "useTiltNow", false, false},
                        {"ControllChange", "useBTNnow", true, false},
                        {"ControllChange", "useTiltNow", false, false}};
  NoReferences none;
  for (const Case& c : cases) {
    // Both switches start at the opposite of the expected value, so an op that writes nothing
    // fails.
    BoatKitSettings::steerByAccelerometer = !c.accelerometer;
    BoatKitSettings::steerByWheel = true;
    Component* script = testing::findOrFail("/Setup").getComponent(c.script);
    ASSERT_NE(script, nullptr) << c.script;
    script->type().op(c.op, 0)->call(*script, {}, none);
    EXPECT_EQ(BoatKitSettings::steerByAccelerometer, c.accelerometer) << c.script << "." << c.op;
    EXPECT_EQ(BoatKitSettings::steerByWheel, c.wheel) << c.script << "." << c.op;
  }
}

TEST_F(VehicleSetup, PowerUpRaisesTheBoatsTopSpeedUntilSwitchedOff) {
  TruckSwitchManager& setup = open(0);
  EXPECT_EQ(setup.addedEngineTourque, 6000);
  EXPECT_EQ(setup.addedEngineRPM, 9000);
  auto& boat = testing::findOrFail<BoatController>("/P1");
  // The throttle stays at full for the whole test, so changePower() is the only thing that alters
  // the speed between the runs.
  boat.setThrottle(1);
  engine.runFor(12);
  EXPECT_LE(boat.speed(), boat.topSpeed * 1.001f);

  setup.changePower();
  EXPECT_TRUE(setup.isPoweredUP);
  engine.runFor(12);
  // 9000 rpm over 5000 is a factor of 1.8; asking for 1.5 leaves room for a boat still gaining
  // speed after 12 s.
  EXPECT_GT(boat.speed(), boat.topSpeed * 1.5f) << "4000 rpm on top of 5000 nearly doubles the top speed";

  setup.changePower();
  EXPECT_FALSE(setup.isPoweredUP);
  engine.runFor(12);
  EXPECT_LE(boat.speed(), boat.topSpeed * 1.001f);

  testing::findOrFail("/P1").setActive(false);  // the player went ashore
  // The third call switches the power on again, this time with the boat inactive; it is not
  // destroyed, so the reference still holds.
  setup.changePower();
  EXPECT_TRUE(boat.isPoweredUp()) << "the boat waiting at the shore keeps the power-up";
}

}  // namespace
}  // namespace sea
