// Destinations on the real physics: the final destination's trigger and
// collision arrivals, the intermediate stop's hold, shark clearing and hand
// over to the next destination, arrivals without a rigid body, and the
// one-shot shark wake-up.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/host/Host.h"
#include "objectives/DestinationManager.h"
#include "objectives/MidDestination.h"
#include "objectives/destinationOneLevel1.h"
#include "platform/physics.h"
#include "progress/TimeManager.h"
#include "setup/PlayerPositionManager.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

bool active(const char* path) { return testing::findOrFail(path).activeSelf(); }

class Destinations : public ::testing::Test {
 protected:
  void SetUp() override {
    TimeManager::isTimerPaused = true;
    PlayerPositionManager::currentLevel = 0;
  }
  void TearDown() override {
    for (auto& line : engine->log().all()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  }
  // Loads a scene and waits out its objective panel (0.7 s of game time at a tenth of the speed).
  void open(const char* scene) {
    ASSERT_TRUE(engine->scenes().loadNow(scene));
    engine.runFor(7.2);
    ASSERT_FLOAT_EQ(Time::timeScale(), 1.0f);
  }
  void runUntil(double gameTime) {
    while (Time::timeAsDouble() < gameTime) engine->frame();
  }
  // Puts `path` at `at` and runs until `arrived` holds; the game time of arrival.
  double arrive(const char* path, Vec3 at, const std::function<bool()>& arrived) {
    testing::findOrFail(path).transform().setPosition(at);
    for (int i = 0; i < 10 && !arrived(); ++i) engine->frame();
    EXPECT_TRUE(arrived()) << path << " never arrived";
    return Time::timeAsDouble();
  }
  double arriveAtTheDestination(const char* path, Vec3 at = {0, 0, 0}) {
    return arrive(path, at, [] { return active("/DestinationCamera"); });
  }
  // Calls of levelComplete so far: each asks the host for an interstitial.
  int completions() {
    int n = 0;
    for (auto& c : engine->host().calls()) n += c.method == "ChaPing";
    return n;
  }
  Rigidbody& body(const char* path) { return testing::findOrFail<Rigidbody>(path); }

  testing::TestEngine engine{testing::fixture("objectives")};
};

TEST_F(Destinations, DrivingInSwitchesCamerasStopsTheBoatAfterOneSecondAndCompletesAfterSeven) {
  open("destination");
  Rigidbody& boat = body("/Boat");
  boat.setVelocity({0, 0, 6});  // through the volume and out of it within the first second
  const double t0 = arriveAtTheDestination("/Boat");
  EXPECT_FALSE(active("/CarCamera"));
  EXPECT_EQ(testing::findOrFail<DestinationManager>("/Destination").playerRigidbody.get(), &boat);

  runUntil(t0 + 0.9);
  EXPECT_FALSE(boat.isKinematic);
  EXPECT_GT(boat.transform().position().z, 3) << "the boat has left the volume";
  runUntil(t0 + 1.1);
  EXPECT_TRUE(boat.isKinematic);
  const float stoppedAt = boat.transform().position().z;

  runUntil(t0 + 6.9);
  EXPECT_EQ(completions(), 0);
  EXPECT_FALSE(active("/Canvas/Complete"));
  EXPECT_FLOAT_EQ(boat.transform().position().z, stoppedAt);
  runUntil(t0 + 7.1);
  EXPECT_EQ(completions(), 1) << "leaving the volume cancels nothing";
  EXPECT_TRUE(active("/Canvas/Complete"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
}

TEST_F(Destinations, ComingBackWithinTheSevenSecondsCompletesTheLevelOnce) {
  open("destination");
  const double t0 = arriveAtTheDestination("/Boat");
  runUntil(t0 + 2);
  testing::findOrFail("/Boat").transform().setPosition({0, 0, -20});
  engine.runFor(0.1);
  testing::findOrFail("/Boat").transform().setPosition({0, 0, 0});
  runUntil(t0 + 7.1);
  EXPECT_EQ(completions(), 1);
  runUntil(t0 + 16);
  EXPECT_EQ(completions(), 1) << "one reward, one rating, one interstitial";
  // Striking the dock after the arrival completes nothing either.
  testing::findOrFail<GameManager>("/GameManager").levelComplete();
  EXPECT_EQ(completions(), 1);
}

TEST_F(Destinations, StrikingTheDockCompletesAtOnceWithoutACameraChange) {
  open("destination");
  // Untagged: through the trigger volume and into the dock, both ignored.
  testing::findOrFail("/Buoy").transform().setPosition({2, 0, -5});
  body("/Buoy").setVelocity({0, 0, 25});
  engine.runFor(3);
  EXPECT_GT(testing::findOrFail("/Buoy").transform().position().z, 40);
  EXPECT_EQ(completions(), 0);
  EXPECT_TRUE(active("/CarCamera"));
  EXPECT_FALSE(active("/DestinationCamera"));

  testing::findOrFail("/Boat").transform().setPosition({-3, 0, 50});  // beside the buoy resting at the dock
  body("/Boat").setVelocity({0, 0, 10});
  for (int i = 0; i < 120 && completions() == 0; ++i) engine->frame();
  EXPECT_EQ(completions(), 1);
  EXPECT_TRUE(active("/Canvas/Complete"));
  EXPECT_TRUE(active("/CarCamera"));
  EXPECT_FALSE(active("/DestinationCamera"));
  engine.runFor(2);
  EXPECT_FALSE(body("/Boat").isKinematic);
}

TEST_F(Destinations, TheStopHoldsTheBoatClearsSharksAndOpensTheNextDestination) {
  open("midstop");
  EXPECT_FALSE(active("/Final"));
  Rigidbody& boat = body("/Boat");
  const double t0 = arriveAtTheDestination("/Boat");
  EXPECT_TRUE(engine->log().contains("inside the triggerEnterBoat"));
  EXPECT_FALSE(active("/CarCamera"));
  engine->frame();
  EXPECT_EQ(findPath("/Shark1"), nullptr);
  EXPECT_EQ(findPath("/Shark2"), nullptr);
  EXPECT_NE(findPath("/Rock"), nullptr) << "only objects tagged Sharks";
  EXPECT_EQ(testing::findOrFail<MidDestination>("/Stop").Enemies.size(), 2u);

  struct Moment {
    double after;  // game seconds since arrival
    bool held, nextOpen, stopThere;
  };
  const Moment moments[] = {{0.9, false, false, true}, {1.1, true, false, true}, {2.9, true, false, true},
                            {3.1, false, true, true},  {7.9, false, true, true}, {8.1, false, true, false}};
  for (const Moment& m : moments) {
    runUntil(t0 + m.after);
    SCOPED_TRACE(m.after);
    EXPECT_EQ(boat.isKinematic, m.held);
    EXPECT_EQ(active("/Final"), m.nextOpen);
    EXPECT_EQ(active("/CarCamera"), m.nextOpen) << "the boat's view comes back on release";
    EXPECT_EQ(active("/DestinationCamera"), !m.nextOpen);
    EXPECT_EQ(findPath("/Stop") != nullptr, m.stopThere);
  }
}

// The objective panel belongs to the level's opening: the destination that
// the stop opens leaves it closed, and leaves alone whatever time scale the
// level is at by then (a failed level's slow motion stays slow).
TEST_F(Destinations, TheDestinationTheStopOpensDoesNotBringTheObjectivePanelBack) {
  for (float scale : {1.0f, 0.1f}) {
    SCOPED_TRACE(scale);
    open("nextpanel");
    const double t0 = arriveAtTheDestination("/Boat");
    Time::setTimeScale(scale);
    runUntil(t0 + 3.1);
    ASSERT_TRUE(active("/Final"));
    EXPECT_FALSE(active("/Final/Camera")) << "the destination set itself up";
    for (double after : {3.2, 4.5}) {
      runUntil(t0 + after);
      EXPECT_FALSE(active("/Objective")) << after;
      EXPECT_FLOAT_EQ(Time::timeScale(), scale) << after;
    }
  }
}

TEST_F(Destinations, AnArrivalWithoutARigidBodyIsLoggedAndTheLevelGoesOn) {
  struct Case {
    const char* scene;
    double after;              // game seconds since arrival
    const char* thenActive;    // what the arrival led to
  };
  for (const Case& c : {Case{"destination", 7.1, "/Canvas/Complete"}, Case{"midstop", 3.1, "/Final"}}) {
    SCOPED_TRACE(c.scene);
    open(c.scene);
    const double t0 = arriveAtTheDestination("/Walker", {0, 0, 0});
    runUntil(t0 + c.after);
    EXPECT_TRUE(engine->log().contains("the arrival has no rigid body"));
    EXPECT_TRUE(active(c.thenActive));
  }
}

TEST(SharkWakeUp, OnlyThePlayerWakesTheSharkAndTheTriggerFiresOnce) {
  testing::TestEngine engine;
  SceneObject& shark = createObject("Shark");
  shark.setActive(false);
  SceneObject& wakeUp = createObject("WakeUp");
  wakeUp.addComponent<BoxCollider>().isTrigger = true;
  wakeUp.addComponent<destinationOneLevel1>().AwakeShark = &shark;

  struct Pass {
    const char* tag;
    bool wakes;
  };
  for (Pass p : {Pass{"Boat", false}, Pass{"Sharks", false}, Pass{"Untagged", false}, Pass{"Player", true}}) {
    SCOPED_TRACE(p.tag);
    SceneObject& passer = createObject("Passer");
    passer.setTag(p.tag);
    passer.addComponent<Rigidbody>().useGravity = false;
    passer.addComponent<SphereCollider>();
    engine.runFor(0.1);
    EXPECT_EQ(shark.activeSelf(), p.wakes);
    EXPECT_EQ(findPath("/WakeUp") == nullptr, p.wakes) << "armed until the player passes";
    destroy(passer);
    engine.runFor(0.1);
  }
  for (auto& line : engine->log().all()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace sea
