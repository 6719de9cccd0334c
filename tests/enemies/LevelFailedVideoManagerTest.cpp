// The failure sequence from the cue to the level-failed panel: three shots
// over 8.7 seconds of game time, with and without a boat or a player.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/host/Host.h"
#include "platform/scenes.h"
#include "progress/GameManager.h"
#include "setup/PlayerPositionManager.h"
#include "sharks/FailureCue.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Reaches the player when told to, running the failure cue as the game's
// sharks and hunters do.
class ReachingShark : public Script {
 public:
  Ref<SceneObject> levelFailedVideo;
  void reach() { runFailureCue(*this, levelFailedVideo); }
  static void describe(TypeInfo<ReachingShark>& t) {
    t.field("levelFailedVideo", &ReachingShark::levelFailedVideo);
    t.op("reach", &ReachingShark::reach);
  }
};
SEA_REGISTER(ReachingShark);

class FailureSequence : public ::testing::Test {
 protected:
  testing::TestEngine engine{testing::fixture("enemies")};
  // Game time of the last cue(). runTo() counts from here, so cue() has to come first.
  double cueAt = 0;

  // The level running at full speed, its objective panel closed.
  void open() {
    // A static value outlives the engine of each test, so it is set before every load rather than
    // left from an earlier test.
    PlayerPositionManager::currentLevel = 0;
    ASSERT_TRUE(engine->scenes().loadNow("failure"));
    engine->frame();
    testing::findOrFail<GameManager>("/GameManager").hideObjective();
    // Calls made while loading or closing the panel are dropped, because the test later expects
    // exactly one host call.
    engine->host().clearCalls();
  }
  void cue() {
    cueAt = Time::timeAsDouble();
    testing::findOrFail<ReachingShark>("/Shark").reach();
  }
  // Steps whole frames, so it may stop up to a frame late; the checks therefore keep 0.1 s away
  // from each cut.
  void runTo(double sinceCue) {
    while (Time::timeAsDouble() < cueAt + sinceCue) engine->frame();
  }
  bool active(const char* path) {
    SceneObject* o = findPath(path);
    return o && o->activeSelf();
  }
  // Gives 0 when no shot is on. With all three on, shown goes to 1, then to -1, and stays there
  // because any nonzero value leads to -1 again.
  int shotShown() {
    int shown = 0;
    for (int n = 1; n <= 3; ++n)
      if (active(("/FailVideo/Sequence/Video" + std::to_string(n)).c_str())) shown = shown ? -1 : n;
    return shown;  // -1 when more than one
  }
};

TEST_F(FailureSequence, ThreeShotsThenTheLevelFailsEightPointSevenSecondsAfterTheCue) {
  struct Case {
    const char* what;
    bool boatTagged, playerTagged;
  };
  const Case cases[] = {{"player and boat", true, true}, {"no boat", false, true}, {"no player", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    if (!c.boatTagged) testing::findOrFail("/Boat").setTag("Untagged");
    if (!c.playerTagged) testing::findOrFail("/Player").setTag("Untagged");
    // With a player the dummy must take the player's pose; without one it must stay where the
    // scene put it. Both values are copied before the cue, so later moves cannot change what is
    // expected.
    Transform& stand = testing::findOrFail(c.playerTagged ? "/Player" : "/FailDummy").transform();
    Vec3 wantedAt = stand.position();
    Quat wantedFacing = stand.rotation();

    cue();
    EXPECT_TRUE(active("/FailVideo/Sequence"));
    // The times lie 0.1 s on either side of a cut: 1.6 and 1.8 around 1.7, 3.6 and 3.8 around 3.7.
    const std::pair<double, int> shots[] = {{0.1, 1}, {1.6, 1}, {1.8, 2}, {3.6, 2}, {3.8, 3}, {8.6, 3}};
    for (auto [at, shot] : shots) {
      runTo(at);
      SCOPED_TRACE(at);
      EXPECT_EQ(shotShown(), shot);
      EXPECT_TRUE(active("/FailDummy"));
      EXPECT_EQ(active("/Player"), !c.playerTagged);
      EXPECT_EQ(active("/Boat"), !c.boatTagged);
      EXPECT_FALSE(active("/KestoCamera"));
      EXPECT_FALSE(active("/Canvas/LevelFailedPanel"));
    }
    Transform& dummy = testing::findOrFail("/FailDummy").transform();
    EXPECT_LT(distance(dummy.position(), wantedAt), 1e-4f);
    EXPECT_LT(angle(dummy.rotation(), wantedFacing), 0.01f);

    runTo(8.8);
    EXPECT_TRUE(active("/Canvas/LevelFailedPanel"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    ASSERT_EQ(engine->host().calls().size(), 1u);
    EXPECT_EQ(engine->host().calls()[0].method, "ChaPing");
    EXPECT_TRUE(active("/KestoCamera"));
    EXPECT_EQ(findPath("/FailVideo/Sequence"), nullptr) << "it runs once per level";
    // The case without a player comes last: open() does not clear the log itself, so its line
    // could still be found in a later case.
    EXPECT_EQ(engine->log().contains("no active object tagged Player"), !c.playerTagged);
  }
}

TEST_F(FailureSequence, WithoutItsDummyFigureTheSequenceDoesNotPlay) {
  open();
  destroy(testing::findOrFail("/FailDummy"));
  engine->frame();
  cue();
  // Well past the 8.7 s of a full run, so a panel that was merely late would still show up.
  runTo(10);
  EXPECT_EQ(shotShown(), 0);
  EXPECT_TRUE(active("/Player"));
  EXPECT_TRUE(active("/KestoCamera"));
  EXPECT_FALSE(active("/Canvas/LevelFailedPanel"));
  EXPECT_TRUE(engine->log().contains("no dummy figure"));
}

}  // namespace
}  // namespace sea
