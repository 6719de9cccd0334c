// The boat kit: floating, the engine, the rudder, the steering sources,
// braking and the power-up, on the real physics.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/World.h"
#include "engine/input/InputService.h"
#include "kits/boat/BoatController.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Heading in degrees, clockwise from world forward seen from above.
float headingOf(const Transform& t) { return std::atan2(t.forward().x, t.forward().z) * kRad2Deg; }

// Measures lean only: a boat turned to any heading on level water reads 0, because turning about
// the vertical leaves its up vector alone.
float tiltOf(const Transform& t) { return angle(t.up(), Vec3::up()); }

// A 1-tonne boat, 2 x 0.6 x 4, its centre at `at`, facing world forward.
BoatController& spawnBoat(Engine& engine, Vec3 at = {0, 0, 0}) {
  SceneObject& obj = engine.world().create("Boat");
  obj.transform().setPosition(at);
  obj.addComponent<Rigidbody>().mass = 1000;
  obj.addComponent<BoxCollider>().size = {2, 0.6f, 4};
  return obj.addComponent<BoatController>();
}

// Dereferences the lookup unchecked, so the boat must have a Rigidbody, as one from spawnBoat
// does.
Rigidbody& bodyOf(BoatController& b) { return *b.getComponent<Rigidbody>(); }

// The kit's settings are process globals: every test starts and ends with them off.
class BoatKit : public ::testing::Test {
 protected:
  void SetUp() override { BoatKitSettings::steerByAccelerometer = BoatKitSettings::steerByWheel = false; }
  // gtest runs TearDown even after a failed ASSERT has ended a test early, so a flag set halfway
  // through cannot leak into the next test.
  void TearDown() override { SetUp(); }
  BoatController& makeBoat(Vec3 at = {0, 0, 0}) { return spawnBoat(*engine, at); }
  // The value stays on the axis until it is set again, so one call is enough for a whole run.
  void hold(const char* axis, float value) { engine->input().set(axis, value); }

  // gtest builds a new fixture for each test, so each starts with an untouched world. Tests that
  // loop over cases make further engines of their own for the same reason.
  testing::TestEngine engine;
};

TEST_F(BoatKit, DroppedOnTheSeaItSettlesLevelAtItsDraft) {
  struct Case {
    const char* sea;
    float waveHeight, heightTolerance, tiltLimit;
  };
  const Case cases[] = {{"flat", 0, 0.02f, 0.5f}, {"gentle waves", 0.1f, 0.15f, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sea);
    testing::TestEngine sea;
    // Starts above the water and away from the origin, so that both a bad resting height and a
    // sideways push would show.
    BoatController& boat = spawnBoat(*sea, {3, 1.5f, -2});
    boat.waveHeight = c.waveHeight;
    sea.runFor(6);
    float maxOff = 0, maxTilt = 0;
    // The six seconds before this let the drop die out. The worst value over 120 frames is kept
    // because in waves a single sample could happen to catch the boat level.
    for (int i = 0; i < 120; ++i) {
      sea->frame();
      Vec3 p = boat.transform().position();
      // The boat's centre rests `draft` below the sea level. Tests that compare with -draft alone
      // rely on a sea level of 0.
      maxOff = std::max(maxOff, std::fabs(p.y - (boat.seaLevel - boat.draft)));
      maxTilt = std::max(maxTilt, tiltOf(boat.transform()));
    }
    EXPECT_LT(maxOff, c.heightTolerance);
    EXPECT_LT(maxTilt, c.tiltLimit);
    Vec3 p = boat.transform().position();
    EXPECT_NEAR(p.x, 3, 0.05f) << "the sea pushes up, never sideways";
    EXPECT_NEAR(p.z, -2, 0.05f);
  }
}

TEST_F(BoatKit, ThrottleDrivesItAheadUpToItsTopSpeed) {
  BoatController& boat = makeBoat();
  engine.runFor(2);
  hold("Vertical", 1);
  engine.runFor(6);
  EXPECT_GT(boat.speed(), 0.9f * boat.topSpeed);
  // The extra 0.1% allows for float rounding at the limit; it is not room for overshoot.
  EXPECT_LE(boat.speed(), boat.topSpeed * 1.001f);
  Vec3 p = boat.transform().position();
  EXPECT_GT(p.z, 30);
  EXPECT_NEAR(p.x, 0, 0.05f);
  EXPECT_NEAR(p.y, -boat.draft, 0.15f) << "still afloat at speed";

  // Astern the limit is 30% of the top speed: with a top speed of 10 the boat may reach -3. The
  // run is longer than the one ahead because the forward speed has to be lost first.
  hold("Vertical", -1);
  engine.runFor(8);
  EXPECT_LT(boat.speed(), 0) << "full astern goes backwards";
  EXPECT_GE(boat.speed(), -0.3f * boat.topSpeed * 1.001f);
}

TEST_F(BoatKit, TheRudderTurnsItTheWaySteered) {
  struct Case {
    float steer;
    float sign;  // of the heading change
  };
  for (Case c : {Case{1, 1}, Case{-1, -1}}) {
    SCOPED_TRACE(c.steer);
    testing::TestEngine fresh;
    BoatController& boat = spawnBoat(*fresh);
    fresh->input().set("Vertical", 1);
    // The boat needs way on before it can turn, since the rudder has no effect at rest (see
    // NoRudderAtRest).
    fresh.runFor(3);
    float before = headingOf(boat.transform());
    fresh->input().set("Horizontal", c.steer);
    fresh.runFor(2);
    // atan2 headings jump from 180 to -180, so a plain subtraction could be off by 360. deltaAngle
    // takes the short way round: from 170 to -150 is +40. The turn must stay under 180 degrees for
    // its sign to hold.
    float turned = deltaAngle(before, headingOf(boat.transform()));
    // Multiplying by the expected sign lets one check serve both sides: a turn of -40 with sign -1
    // gives 40 and passes, while a turn the wrong way comes out negative.
    EXPECT_GT(turned * c.sign, 30);
    EXPECT_LT(std::fabs(dot(bodyOf(boat).velocity(), boat.transform().right())), 0.25f * boat.speed())
        << "the keel keeps it from sliding sideways";
  }
}

TEST_F(BoatKit, NoRudderAtRest) {
  BoatController& boat = makeBoat();
  hold("Horizontal", 1);
  engine.runFor(3);
  EXPECT_NEAR(deltaAngle(0, headingOf(boat.transform())), 0, 0.5f);
}

TEST_F(BoatKit, SteeringComesFromTheSourceTheSettingsChoose) {
  struct Case {
    const char* what;
    bool accelerometer, wheel;
    bool onScreen;  // setSteer(-1) while the axis holds +1
    float rudderAfterOneStep;
  };
  // 3 per second over a step of 0.02 s is 0.06, so a ramped rudder is still near the middle after
  // one step while an unramped one is already at 1 or -1.
  const float ramp = 3 * 0.02f;  // steerSpeed over one step
  const Case cases[] = {
      {"keys: the rudder moves towards the axis", false, false, false, ramp},
      {"buttons: on-screen steering beats the axis", false, false, true, -ramp},
      {"wheel: taken as it is", false, true, true, -1},
      {"accelerometer: the axis stands in for the tilt", true, false, true, 1},
      {"accelerometer wins over the wheel", true, true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case writes both flags, because SetUp clears them only once for the whole test.
    BoatKitSettings::steerByAccelerometer = c.accelerometer;
    BoatKitSettings::steerByWheel = c.wheel;
    testing::TestEngine fresh;
    BoatController& boat = spawnBoat(*fresh);
    // The expected ramp has 3 built in, so a changed default stops the test here instead of
    // failing as a puzzling rudder value.
    ASSERT_EQ(boat.steerSpeed, 3);
    fresh->input().set("Horizontal", 1);
    // The two sources pull opposite ways: the rudder's sign tells which one won, and its size
    // tells whether it was ramped.
    if (c.onScreen) boat.setSteer(-1);
    fresh->frames(2);  // the held axis arrives with the first frame, the first step runs in the second
    EXPECT_NEAR(boat.rudder(), c.rudderAfterOneStep, 1e-5f);
  }
}

TEST_F(BoatKit, OnScreenThrottleOverridesTheAxisUntilCleared) {
  BoatController& boat = makeBoat();
  hold("Vertical", 1);
  boat.setThrottle(-0.5f);
  engine.runFor(0.5);
  EXPECT_FLOAT_EQ(boat.throttle(), -0.5f);
  // Vertical has been held at 1 all along, so the throttle must return to 1 without any new input.
  boat.clearThrottle();
  engine.runFor(0.1);
  EXPECT_FLOAT_EQ(boat.throttle(), 1);
  boat.setThrottle(7);
  engine.runFor(0.1);
  EXPECT_FLOAT_EQ(boat.throttle(), 1) << "clamped";
}

TEST_F(BoatKit, StopBringsItToRestAndHoldsItUntilReleased) {
  BoatController& boat = makeBoat();
  hold("Vertical", 1);
  hold("Horizontal", 0.5f);
  engine.runFor(5);
  // Without real speed first, the checks for standing still below would pass for a boat that never
  // moved.
  ASSERT_GT(boat.speed(), 5);
  boat.stop();
  engine.runFor(4);
  Vec3 v = bodyOf(boat).velocity();
  // Only the horizontal part counts, as the boat still floats and may bob.
  EXPECT_LT(Vec3(v.x, 0, v.z).length(), 0.02f);
  EXPECT_LT(std::fabs(bodyOf(boat).angularVelocity().y), 0.02f);
  Vec3 held = boat.transform().position();
  engine.runFor(2);
  EXPECT_LT(distance(Vec3(held.x, 0, held.z), Vec3(boat.transform().position().x, 0, boat.transform().position().z)),
            0.05f)
      << "held in place with the throttle still open";
  EXPECT_NEAR(boat.transform().position().y, -boat.draft, 0.15f) << "still afloat";

  // The throttle axis was never let go, so releasing the boat is enough to get it moving again.
  boat.release();
  engine.runFor(2);
  EXPECT_GT(boat.speed(), 3);
}

TEST_F(BoatKit, APowerUpRaisesTheTopSpeedWithTheEngineSpeed) {
  BoatController& boat = makeBoat();
  hold("Vertical", 1);
  engine.runFor(8);
  float normal = boat.speed();
  boat.powerUp(3000, 4000);
  // Read before any step has run, so the new limit must apply at once. Multiplying by the float
  // first matters: 10000 / 6000 alone is integer division and gives 1. A top speed of 10 becomes
  // about 16.7.
  EXPECT_FLOAT_EQ(boat.currentTopSpeed(), boat.topSpeed * 10000 / 6000);
  engine.runFor(8);
  float powered = boat.speed();
  EXPECT_GT(powered, normal * 1.4f);
  EXPECT_LE(powered, boat.currentTopSpeed() * 1.001f);

  boat.clearPowerUp();
  EXPECT_FALSE(boat.isPoweredUp());
  // The throttle is still fully open, so the boat has to slow down against its own engine until it
  // is back under the normal limit.
  engine.runFor(10);
  EXPECT_LT(boat.speed(), boat.topSpeed * 1.01f) << "back to the normal top speed";
}

TEST_F(BoatKit, ABoatWithoutABodyIsReportedOnce) {
  SceneObject& obj = engine->world().create("Raft");
  obj.addComponent<BoatController>();
  engine.runFor(0.5);
  int reports = 0;
  // Matches on level, object path and wording, so other log lines don't count. Half a second
  // covers many physics steps, and a report made in each of them would fail the test.
  for (const LogLine& l : engine->log().all())
    if (l.level == LogLevel::Error && l.text.find("/Raft") != std::string::npos &&
        l.text.find("no Rigidbody") != std::string::npos)
      ++reports;
  EXPECT_EQ(reports, 1);
}

TEST_F(BoatKit, SettingsAreProcessGlobals) {
  const GlobalDesc* wheel = findGlobal("BoatKitSettings.steerByWheel");
  const GlobalDesc* tilt = findGlobal("BoatKitSettings.steerByAccelerometer");
  ASSERT_TRUE(wheel && tilt);
  std::string why;
  ASSERT_TRUE(wheel->set(Value(true), why)) << why;
  EXPECT_TRUE(BoatKitSettings::steerByWheel);
  // Setting one flag must leave the other alone.
  EXPECT_EQ(tilt->get(), Value(false));
  EXPECT_FALSE(tilt->set(Value(1), why)) << "not a bool";
  EXPECT_FALSE(BoatKitSettings::steerByAccelerometer);
}

// Same seed, same input: the same boat, bit for bit.
TEST_F(BoatKit, RunsRepeatExactly) {
  // Each run builds its own engine and boat, so nothing carries over from the first to the second.
  // The off-centre rudder bends the path, which makes the rotation worth comparing too.
  auto run = [] {
    testing::TestEngine e;
    BoatController& boat = spawnBoat(*e, {0, 1, 0});
    e->input().set("Vertical", 1);
    e->input().set("Horizontal", 0.7f);
    e.runFor(5);
    Vec3 p = boat.transform().position();
    Quat r = boat.transform().rotation();
    return std::vector<float>{p.x, p.y, p.z, r.x, r.y, r.z, r.w};
  };
  // Vector equality compares the floats exactly, with no tolerance, so the slightest difference
  // between the runs fails.
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace sea
