// The island's AI: the world state's keys, the group that spawns only behind
// the player and at its time of day, refills after a death once its
// interval has passed, and the chase that runs a seen player down to the
// agent's stopping distance before the attack; an agent told to go off the
// navigation mesh holds where it is.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "kits/survival/World.h"
#include "platform/scenes.h"
#include "support/SceneLookup.h"
#include "survival/AIGroup.h"
#include "survival/Chase.h"
#include "kits/survival/PlayerEventHandler.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// ---- the world state ----

TEST(StateDataKeys, AddOverrideAndShare) {
  // The steps work on one dictionary in turn, so each expectation depends on the changes made
  // before it.
  StateData data;
  data.Add(kPlayerInSight, true);
  EXPECT_THROW(data.Add(kPlayerInSight, false), std::invalid_argument) << "a key already present";
  StateData::OverrideValue(kPlayerInSight, false, data);
  EXPECT_EQ(*data.Find(kPlayerInSight), Value(false)) << "the same key may be overridden";
  StateData::OverrideValue({kIsHungry, true}, data);
  EXPECT_EQ(*data.Find(kIsHungry), Value(true)) << "a missing key is added";

  // Building a StateData from a pointer shares that dictionary, as the end of this test shows. The
  // snapshot therefore needs a newly made copy; without it the comparison below would hold
  // whatever OverrideValues did.
  StateData before = StateData(std::make_shared<StateData::Dictionary>(*data.m_Dictionary));
  StateData::OverrideValues(StateData{}, data);
  EXPECT_EQ(*data.m_Dictionary, *before.m_Dictionary) << "an empty overrider changes nothing";

  // One key is in both and one is new: two entries plus kNextToFood make three, with the new one
  // at the back and kIsHungry changed from true to false.
  StateData overrider;
  overrider.Add(kIsHungry, false);
  overrider.Add(kNextToFood, true);
  StateData::OverrideValues(overrider, data);
  ASSERT_EQ(data.m_Dictionary->size(), 3u);
  EXPECT_EQ(*data.Find(kPlayerInSight), Value(false)) << "keys the overrider lacks stay";
  EXPECT_EQ(*data.Find(kIsHungry), Value(false));
  EXPECT_EQ(data.m_Dictionary->back().first, kNextToFood);

  StateData shared(data.m_Dictionary);
  shared.Clear();
  EXPECT_TRUE(data.m_Dictionary->empty()) << "the dictionary given is used itself";
}

// ---- the group ----

class Island : public ::testing::Test {
 protected:
  void load(SpawnMode mode, float hour) {
    ASSERT_TRUE(engine->scenes().loadNow("island"));
    // The mode and hour are set after the load, which brings in the objects that hold them, and
    // before the test runs its first frame, so the fill at start already sees them.
    group().m_SpawnMode = mode;
    testing::findOrFail<TimeOfDay>("/TimeOfDay").m_Hour = hour;
  }
  AIGroup& group() { return testing::findOrFail<AIGroup>("/Group"); }
  Transform& player() { return testing::findOrFail("/Player").transform(); }
  size_t alive() {
    // Clears references that no longer resolve from the group's own list, not from a copy, so a
    // caller may use the entries directly after counting them.
    std::erase_if(group().m_AliveAgents, [](const Ref<EntityEventHandler>& a) { return !a; });
    return group().m_AliveAgents.size();
  }
  void face(Vec3 direction) { player().setRotation(Quat::lookRotation(direction)); }
  void kill(EntityEventHandler& agent) {
    // The death goes through the agent's health event instead of destroying the object, which is
    // why the body can still be counted among the group's children afterwards.
    HealthEventData d;
    d.Delta = -1000;
    agent.ChangeHealth.Try(d);
  }
  // Every agent of the group stands still: the chase is not under test here.
  void freeze() {
    // Reaches only the brains that exist now. An agent spawned later is not covered, so tests call
    // this again after running frames in which one may appear.
    for (AIBrain* b : findAll<AIBrain>()) b->setEnabled(false);
  }
  testing::TestEngine engine{testing::fixture("hunters")};
};

TEST_F(Island, FillsAtStartWithPointsOnTheMeshAroundTheGroup) {
  load(SpawnMode::AllDay, 9);
  face({0, 0, 1});  // the group's centre (0, 0, -20) is behind
  engine.runFor(0.05);
  freeze();
  EXPECT_EQ(alive(), 3u);
  ASSERT_EQ(group().m_SpawnPoints.size(), 3u);
  for (Vec3 p : group().m_SpawnPoints) {
    // The points must lie in a square reaching 6 units each way from the group's centre at (0, 0,
    // -20); the extra 0.01 allows for rounding.
    EXPECT_LE(std::abs(p.x), 6.01f);
    EXPECT_LE(std::abs(p.z + 20), 6.01f);
    EXPECT_NEAR(p.y, 0, 0.3f) << "on the mesh";
  }
  for (const auto& a : group().m_AliveAgents) EXPECT_EQ(a->object().parent(), &group().object());
}

TEST_F(Island, SpawnsOnlyAtTheAllowedTimeOfDay) {
  load(SpawnMode::AtNight, 9);
  face({0, 0, 1});
  engine.runFor(1);
  EXPECT_EQ(alive(), 0u) << "no agent at start and none later by day";
  // About one second has been played, less than the 5 s interval, so a timer already running would
  // hold back the spawn expected right after nightfall.
  EXPECT_EQ(group().m_LastUpdateTime, 0) << "the interval timer does not start";
  testing::findOrFail<TimeOfDay>("/TimeOfDay").m_Hour = 21;
  engine->frame();
  EXPECT_EQ(alive(), 1u) << "at nightfall, at once, behind the player";
  // Counted from the spawn at nightfall, 4.8 s is still inside the 5 s interval and the further
  // 0.3 s makes 5.1 s, just past it.
  engine.runFor(4.8);
  EXPECT_EQ(alive(), 1u) << "one at a time";
  engine.runFor(0.3);
  EXPECT_EQ(alive(), 2u);
}

TEST_F(Island, RefillsAfterADeathOnlyOnceTheIntervalHasPassedAndOnlyFromBehind) {
  load(SpawnMode::AllDay, 9);
  face({0, 0, 1});
  engine.runFor(0.05);
  freeze();
  ASSERT_EQ(alive(), 3u);
  engine.runFor(1);
  EXPECT_EQ(alive(), 3u) << "three living agents: nothing spawns";
  // The list was counted just before, so its first entry refers to a living agent.
  kill(*group().m_AliveAgents.front());
  engine->frame();
  EXPECT_EQ(alive(), 2u) << "the dead one leaves the count";
  EXPECT_EQ(group().object().childCount(), 3u) << "its body stays";
  // Since the fill at start about 4.6 s have gone by: 0.05 + 1 + one frame + 3.5. The death itself
  // does not restart or shorten the wait.
  engine.runFor(3.5);
  EXPECT_EQ(alive(), 2u) << "5 s since the last spawn not yet passed";

  struct Facing {
    Vec3 forward;
    bool spawns;
  };
  // The group's centre at (0, 0, -20), the player at the origin.
  for (Facing f : {Facing{{0, 0, -1}, false}, Facing{{1, 0, 0}, false}, Facing{{0, 0, 1}, true}}) {
    SCOPED_TRACE(f.forward.x);
    face(f.forward);
    // The first pass brings the time since the last spawn to about 6.6 s, so from here only the
    // player's facing holds a spawn back. Facing along x puts the group's centre at a right angle
    // to the view, which does not count as behind.
    engine.runFor(2);
    freeze();
    EXPECT_EQ(alive(), f.spawns ? 3u : 2u);
  }
}

TEST_F(Island, WithoutTemplatesWarnsAndSpawnsNothing) {
  load(SpawnMode::AllDay, 9);
  // Emptied before the first frame, so the fill at start already meets a group with no templates.
  group().m_Templates.clear();
  engine.runFor(0.5);
  EXPECT_EQ(alive(), 0u);
  EXPECT_TRUE(engine->log().contains("no agent templates"));
}

// ---- the chase ----

class Hunt : public Island {
 protected:
  // One agent of the group at `at`, the player at the origin looking away.
  AIBrain& agent(Vec3 at) {
    load(SpawnMode::AllDay, 9);
    group().m_MaxCount = 1;
    // The fill at start still makes its one agent with this switched off, as the count below
    // checks, and no second agent joins the hunt later.
    group().m_EnableSpawning = false;
    face({0, 0, 1});
    engine->frame();
    EXPECT_EQ(alive(), 1u);
    SceneObject& o = group().m_AliveAgents.front()->object();
    o.getComponent<NavMeshAgent>()->warp(at);
    // With the player at the origin, -at is the direction from the agent to the player, so the
    // agent begins with the player straight ahead.
    o.transform().setRotation(Quat::lookRotation(-at));
    return *o.getComponent<AIBrain>();
  }
  Chase& chase(AIBrain& b) { return *b.getComponent<Chase>(); }
  float gap(AIBrain& b) { return distance(b.transform().position(), player().position()); }
};

TEST_F(Hunt, RunsASeenPlayerDownToTheStoppingDistanceThenAttacks) {
  AIBrain& b = agent({0, 0, -15});
  Animator& anim = *b.getComponent<Animator>();
  engine.runFor(0.5);
  ASSERT_EQ(b.CurrentAction(), &chase(b)) << "the player is in sight";
  EXPECT_EQ(chase(b).m_Target, Ref<Transform>(&player()));
  EXPECT_EQ(b.Detection.LastChasedTarget, Ref<SceneObject>(&player().object()));
  EXPECT_TRUE(anim.getBool("Run"));
  // Runs until the brain leaves the chase, but for at most 600 frames, so a chase that never ends
  // fails the checks below instead of hanging the test.
  for (int i = 0; i < 60 * 10 && b.CurrentAction() == &chase(b); ++i) engine->frame();
  EXPECT_LT(gap(b), 1.5f) << "done within the stopping distance";
  EXPECT_EQ(b.CurrentAction(), b.getComponent<Attack>());
  // Leaves the attack time to land. Only a fall below 100 is checked, so the test does not depend
  // on the exact damage.
  engine.runFor(2.1);
  auto& hub = *player().object().getComponent<PlayerEventHandler>();
  EXPECT_LT(hub.Health.Get(), 100) << "the attack hurts through the player's hub";
}

TEST_F(Hunt, StandingStillItTurnsInPlaceAndStopsRunning) {
  AIBrain& b = agent({10, 0, -10});
  engine.runFor(0.3);
  ASSERT_EQ(b.CurrentAction(), &chase(b));
  NavMeshAgent& nav = *b.getComponent<NavMeshAgent>();
  Animator& anim = *b.getComponent<Animator>();
  EXPECT_TRUE(anim.getBool("Run"));
  // The agent is about 14 units from the player, far outside the stopping distance, so the chase
  // stays the current action while the agent cannot advance.
  b.Movement.m_RunSpeed = 0;  // held where it is
  engine.runFor(0.5);
  // Looking 50 degrees aside: still within the sight cone.
  b.transform().setRotation(Quat::euler({0, 50, 0}) * Quat::lookRotation({-1, 0, 1}));
  engine->frame();
  EXPECT_FALSE(anim.getBool("Run"));
  // With this off, the facing is no longer left to the navigation agent, so the turn measured
  // below is the chase's own.
  EXPECT_FALSE(nav.updateRotation);
  Vec3 to = player().position() - b.transform().position();
  // The height difference is dropped to measure the turn on the ground plane. The angle starts
  // near 50 degrees, so the second that follows must bring it below about 5.
  const float before = angle(b.transform().forward(), Vec3{to.x, 0, to.z});
  engine.runFor(1);
  EXPECT_LT(angle(b.transform().forward(), Vec3{to.x, 0, to.z}), before / 10) << "turned towards the player";
  b.Movement.m_RunSpeed = 4.5f;
  engine.runFor(0.3);
  EXPECT_TRUE(anim.getBool("Run")) << "running again";
  EXPECT_TRUE(nav.updateRotation);
}

TEST_F(Hunt, LosesThePlayerOutOfSightAndHearing) {
  AIBrain& b = agent({0, 0, -15});
  engine.runFor(0.3);
  ASSERT_EQ(b.CurrentAction(), &chase(b));
  // The player is switched off where it stands, so the chase ends because its target is gone and
  // not because of any distance.
  player().object().setActive(false);
  engine->frame();
  EXPECT_EQ(b.CurrentAction(), nullptr) << "no target: no longer valid";
  // Leaving the chase must also undo what it set: the run animation stops and turning goes back to
  // the navigation agent, ready for the next action.
  EXPECT_FALSE(b.getComponent<Animator>()->getBool("Run"));
  EXPECT_TRUE(b.getComponent<NavMeshAgent>()->updateRotation);
}

TEST_F(Hunt, ADestinationOffTheMeshIsRefusedAndTheAgentHolds) {
  AIBrain& b = agent({0, 0, -15});
  player().setPosition({0, 0, 70});  // beyond the mesh's edge at z = 40, in sight
  // The player is now 85 units from the agent. The brain and its detection each hold a sight
  // radius, so both are raised to keep the player seen.
  b.m_SightRadius = 200;
  b.Detection.m_SightRadius = 200;
  engine.runFor(1);
  EXPECT_TRUE(engine->log().contains("on the navigation mesh; holding here"));
  int warnings = 0;
  // Adds one for each matching log line. The second played above spans many frames, so a total of
  // 1 shows that the refusal is not logged again on each of them.
  for (const LogLine& l : engine->log().all()) warnings += l.text.find("holding here") != std::string::npos;
  EXPECT_EQ(warnings, 1) << "said once";
  EXPECT_FALSE(engine->log().contains("missing reference"));
}

}  // namespace
}  // namespace sea
