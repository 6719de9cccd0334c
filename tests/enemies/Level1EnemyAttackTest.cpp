// The level 1 ambush: six shots over 24.5 seconds of game time from the
// player's entry, the next destination where the player was when the shots
// began, the sharks woken at the end, and a second entry starting it over.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class Ambush : public ::testing::Test {
 protected:
  testing::TestEngine engine{testing::fixture("enemies")};
  double enteredAt = 0;

  void SetUp() override {
    ASSERT_TRUE(engine->scenes().loadNow("ambush"));
    engine->frame();
  }
  void move(const char* path, Vec3 to) { testing::findOrFail(path).transform().setPosition(to); }
  void enter(Vec3 at) {
    move("/Player", at);
    enteredAt = Time::timeAsDouble();
  }
  void runTo(double sinceEntry) {
    while (Time::timeAsDouble() < enteredAt + sinceEntry) engine->frame();
  }
  bool active(const std::string& path) {
    SceneObject* o = findPath(path);
    return o && o->activeSelf();
  }
  // The numbers of the shots that are on, in order ("56").
  std::string shotsShown() {
    std::string on;
    for (char n = '1'; n <= '6'; ++n)
      if (active(std::string("/Shots/Video") + n)) on += n;
    return on;
  }
  bool driverBack() { return active("/Player") && active("/KestoCamera") && active("/KestoCanvas"); }
  int errors() {
    int n = 0;
    for (const LogLine& line : engine->log().all()) n += line.level == LogLevel::Error;
    return n;
  }
};

TEST_F(Ambush, SixShotsThenThePlayerIsBackAndTheSharksWake) {
  struct Moment {
    double at;  // seconds of game time since the player drove in
    const char* shots;
    bool driver, dummy, stop, sharks, danger, ambush;
  };
  const Moment timeline[] = {
      {0.5, "", true, false, false, false, false, true},  // as the scene starts: all of it hidden
      {1.9, "", true, false, false, false, false, true},
      {2.1, "1", false, true, false, false, false, true},
      {3.9, "1", false, true, false, false, false, true},
      {4.1, "2", false, true, false, false, false, true},
      {10.9, "2", false, true, false, false, false, true},
      {11.1, "3", false, true, false, false, false, true},
      {12.4, "3", false, true, false, false, false, true},
      {12.6, "4", false, true, false, false, false, true},
      {14.4, "4", false, true, false, false, false, true},
      {14.6, "56", false, true, false, false, false, true},
      {16.4, "56", false, true, false, false, false, true},
      {16.6, "6", true, true, true, false, false, true},
      {18.4, "6", true, true, true, false, false, true},
      {18.6, "6", true, false, true, false, false, true},
      {21.4, "6", true, false, true, false, false, true},
      {21.6, "6", true, false, true, true, true, true},
      {24.4, "6", true, false, true, true, true, true},
      {24.6, "", true, false, true, true, false, false},
      {27.0, "", true, false, true, true, false, false},
  };
  const Vec3 entry{0, 0, 50};
  enter(entry);
  bool playerMoved = false;
  for (const Moment& m : timeline) {
    if (!playerMoved && m.at > 3) {
      // The player drifts during the shots, still inside the trigger volume:
      // back at the sixth shot it enters again, too late to restart anything.
      runTo(3);
      move("/Player", {3, 0, 51});
      playerMoved = true;
    }
    runTo(m.at);
    SCOPED_TRACE(m.at);
    EXPECT_EQ(shotsShown(), m.shots);
    EXPECT_EQ(driverBack(), m.driver);
    EXPECT_EQ(active("/Dummy"), m.dummy);
    EXPECT_EQ(active("/Stop"), m.stop);
    EXPECT_EQ(active("/Sharks/Shark1") && active("/Sharks/Shark2"), m.sharks);
    EXPECT_EQ(active("/KestoCanvas/DangerImage"), m.danger);
    EXPECT_EQ(findPath("/Ambush") != nullptr, m.ambush);
  }
  EXPECT_LT(distance(testing::findOrFail("/Stop").transform().position(), entry), 1e-4f)
      << "where the player was when the shots began";
  EXPECT_FALSE(active("/Girl"));
  EXPECT_FALSE(active("/Boy"));
  EXPECT_EQ(findPath("/Dummy"), nullptr);
  EXPECT_EQ(errors(), 0);
}

TEST_F(Ambush, ASecondEntryBeforeTheDummyIsGoneStartsTheShotsOver) {
  enter({0, 0, 50});
  runTo(0.5);
  move("/Player", {0, 0, 0});
  runTo(1);
  move("/Player", {2, 0, 50});  // in again: a second start 3 s after the first entry
  runTo(2.1);
  EXPECT_EQ(shotsShown(), "1");
  runTo(4.5);
  EXPECT_EQ(shotsShown(), "1") << "the first run's later shots were dropped";
  runTo(5.1);
  EXPECT_EQ(shotsShown(), "2");
  runTo(17.9);
  EXPECT_LT(distance(testing::findOrFail("/Stop").transform().position(), {2, 0, 50}), 1e-4f);
  runTo(25.3);
  EXPECT_TRUE(active("/KestoCanvas/DangerImage"));
  EXPECT_NE(findPath("/Ambush"), nullptr);
  runTo(25.7);
  EXPECT_EQ(findPath("/Ambush"), nullptr);
  EXPECT_EQ(errors(), 0);
}

// The scene names the first hull; with a vehicle of the second hull chosen
// the first is gone, and the ambush takes the boat that was kept.
TEST_F(Ambush, TheBoatKeptInPlaceOfARemovedHullIsTheOneAmbushed) {
  destroy(testing::findOrFail("/Player"));
  SceneObject& kept = testing::findOrFail("/Stranger");
  kept.setTag("Player");
  engine->frame();
  const Vec3 entry{1, 0, 50};
  move("/Stranger", entry);
  enteredAt = Time::timeAsDouble();
  runTo(2.1);
  EXPECT_FALSE(kept.activeSelf());
  EXPECT_TRUE(active("/Dummy"));
  EXPECT_EQ(shotsShown(), "1");
  runTo(16.6);
  EXPECT_TRUE(kept.activeSelf()) << "back at the sixth shot";
  EXPECT_LT(distance(testing::findOrFail("/Stop").transform().position(), entry), 1e-4f);
  EXPECT_EQ(errors(), 0);
}

TEST_F(Ambush, OnlyThePlayerSetsItOff) {
  enter({0, 0, 0});
  move("/Stranger", {0, 0, 50});  // tagged "Boat"
  runTo(3);
  EXPECT_EQ(shotsShown(), "");
  EXPECT_TRUE(driverBack());
  EXPECT_FALSE(active("/Dummy"));
}

}  // namespace
}  // namespace sea
