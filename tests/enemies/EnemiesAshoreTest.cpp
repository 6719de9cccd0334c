// Enemies ashore: the hunter's double step, hold and danger warning, its
// death at the player's hands, the walker's lag, whom it follows and where
// it stops, the shark swap at the water's edge, the projectile that goes
// on its first hit, the hit reaction of an AI enemy and the cannibal reset.
#include <gtest/gtest.h>

#include "enemies/AIAnimator.h"
#include "enemies/CannibalResetter.h"
#include "enemies/DestroyBullet.h"
#include "enemies/EnemyDeath.h"
#include "enemies/EnemyHealth.h"
#include "enemies/EnemyMoveAttack.h"
#include "enemies/EnemyMovePunching.h"
#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "kits/survival/GenericVitals.h"
#include "kits/survival/VitalsHud.h"
#include "platform/anim.h"
#include "platform/physics.h"
#include "platform/scenes.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class Ashore : public ::testing::Test {
 protected:
  // Kinematic and without gravity, so the player stays exactly where a test puts it. The collider
  // and body let triggers notice it.
  SceneObject& player(Vec3 at) {
    SceneObject& p = createObject("Player");
    p.setTag("Player");
    p.transform().setPosition(at);
    auto& body = p.addComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    p.addComponent<BoxCollider>();
    return p;
  }
  Animator& animator(SceneObject& o, const char* controller) {
    auto& a = o.addComponent<Animator>();
    EXPECT_TRUE(a.setController(controller));
    return a;
  }
  testing::TestEngine engine{testing::fixture("hunters")};
};

// ---- the hunter ----

class Hunter : public Ashore {
 protected:
  // The object is switched off while the component is added and its fields are set, so the enemy
  // wakes with its distances, animator and warning objects in place. Both warning objects start
  // switched off, so a warning seen later was raised by the hunter.
  EnemyHealth& hunter(Vec3 at, float minDist, float speed) {
    SceneObject& h = createObject("Hunter");
    h.transform().setPosition(at);
    danger = &createObject("DangerImage");
    text = &createObject("SaveLifeText");
    danger->setActive(false);
    text->setActive(false);
    Animator& a = animator(h, "hunter");
    h.setActive(false);
    auto& e = h.addComponent<EnemyHealth>();
    e.animator = &a;
    e.MinDist = minDist;
    e.MoveSpeed = speed;
    e.DangerImage = danger;
    e.SaveLifeText = text;
    h.setActive(true);
    return e;
  }
  bool warning() const { return danger->activeSelf() && text->activeSelf(); }
  // The level's failure sequence, switched off until the cue.
  SceneObject& failureSequence() {
    // The tag sits on the holder, which stays active, while the sequence is the child that gets
    // switched on.
    SceneObject& holder = createObject("Holder");
    holder.setTag("LevelFailVideo");
    SceneObject& sequence = createObject("Sequence", &holder);
    sequence.setActive(false);
    return sequence;
  }
  SceneObject* danger = nullptr;
  SceneObject* text = nullptr;
};

TEST_F(Hunter, TakesTwoStepsAFrameUntilMinDistThenHolds) {
  // MinDist 5; one step is MoveSpeed 6 × 1/60 s = 0.1.
  struct Case {
    float start;
    float firstFrame, secondFrame;
  };
  // MinDist is checked before each of the two steps. From 5.15 the first step leaves 5.05, still
  // outside, so the second is taken and ends at 4.95. From 5.05 the first step already ends
  // inside, so the frame covers only 0.1. From 4 it does not move, yet it must still face the
  // player and swim.
  const Case cases[] = {{20, 0.2f, 0.2f}, {5.15f, 0.2f, 0}, {5.05f, 0.1f, 0}, {4, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    // A new engine for each case, so no player or hunter from the case before is left to be found.
    testing::TestEngine fresh{testing::fixture("hunters")};
    SceneObject& p = player({0, 0, 0});
    EnemyHealth& h = hunter({0, 0, c.start}, 5, 6);
    auto gap = [&] { return distance(h.transform().position(), p.transform().position()); };
    float before = gap();
    fresh->frame();
    EXPECT_NEAR(before - gap(), c.firstFrame, 1e-3f);
    before = gap();
    fresh->frame();
    EXPECT_NEAR(before - gap(), c.secondFrame, 1e-3f);
    EXPECT_NEAR(angle(h.transform().forward(), (p.transform().position() - h.transform().position())), 0, 0.5f)
        << "faces the player";
    EXPECT_TRUE(h.animator->getBool("isSwiming"));
  }
}

// At 60 frames a second, each frame with the player within 30 queues a switch-on 2 s ahead, and
// each frame beyond it a switch-off 1 s ahead. Calls already queued still come due after the
// player has crossed the line. The hunter's speed is 0, so only the player's moves change the
// distance.
TEST_F(Hunter, WarnsTwoSecondsAfterComingNearAndStopsOneToTwoSecondsAfterLeaving) {
  SceneObject& p = player({0, 0, 100});
  hunter({0, 0, 0}, 1, 0);
  engine->frames(59);
  EXPECT_FALSE(warning());
  engine->frame();  // 1 s: the switch-on scheduled at creation
  EXPECT_TRUE(warning()) << "whatever the distance";
  engine->frame();  // the far frames' switch-offs from now on
  EXPECT_FALSE(warning());
  engine->frames(60);

  p.transform().setPosition({0, 0, 20});
  engine->frames(120);
  EXPECT_FALSE(warning()) << "the first near frame's switch-on is not due yet";
  engine->frame();
  EXPECT_TRUE(warning()) << "2 s after the first frame within 30";
  engine->frames(120);
  EXPECT_TRUE(warning());

  p.transform().setPosition({0, 0, 40});
  engine->frames(59);
  EXPECT_TRUE(warning()) << "under 1 s after leaving";
  // Brings the count since leaving to 121 frames. Between 1 and 2 s the last near frames'
  // switch-ons and the new switch-offs both come due, so nothing is checked there. After 2 s only
  // switch-offs remain.
  engine->frames(62);
  for (int i = 0; i < 120; ++i) {
    engine->frame();
    ASSERT_FALSE(warning()) << "from 2 s on it stays off; frame " << i;
  }
}

TEST_F(Hunter, TouchingThePlayerStartsTheFailureSequence) {
  SceneObject& sequence = failureSequence();
  player({0, 0, 0});
  // MinDist 0 lets it close in all the way. Two steps of 0.1 a frame cover the 3 units in 15
  // frames, well inside the second that is run.
  EnemyHealth& h = hunter({0, 0, 3}, 0, 6);
  h.object().addComponent<BoxCollider>().isTrigger = true;
  // Taken before the run because `h` dangles once the hunter is removed, while a Ref then tests
  // false.
  Ref<SceneObject> hunterObject = &h.object();
  engine.runFor(1);
  EXPECT_TRUE(sequence.activeSelf());
  EXPECT_FALSE(hunterObject) << "the hunter is removed";
}

TEST_F(Hunter, WornDownItDiesStopsAndTakesItsWarningDownAndTouchingFailsNothing) {
  SceneObject& sequence = failureSequence();
  player({0, 0, 0});
  // At 0.5 it closes in by about 1 unit a second, so after 2.5 s it has been near long enough to
  // warn but is still well short of the player.
  EnemyHealth& h = hunter({0, 0, 10}, 0, 0.5f);
  SceneObject& body = h.object();
  body.setActive(false);
  body.addComponent<SphereCollider>().isTrigger = true;
  auto& entity = body.addComponent<EntityEventHandler>();
  // Without regeneration, the health of 0 checked 6 s later can only be what the shot left. The
  // body must also outlast the death, as it is read and moved afterwards.
  body.addComponent<GenericVitals>().m_HealthRegeneration.m_Enabled = false;
  body.addComponent<EntityDeathHandler>().m_DestroyDelay = -1;
  body.addComponent<EnemyDeath>();
  body.setActive(true);
  engine.runFor(2.5);
  ASSERT_TRUE(warning()) << "near: warned";
  HealthEventData shot;
  shot.Delta = -200;
  EXPECT_TRUE(entity.ChangeHealth.Try(shot));
  const Vec3 fellAt = body.transform().position();
  // Longer than the 2 s a queued switch-on can wait, so one left over from before the death would
  // have shown itself by now.
  engine.runFor(6);
  EXPECT_EQ(entity.Health.Get(), 0);
  EXPECT_TRUE(h.animator->getBool("isDead"));
  EXPECT_EQ(body.transform().position(), fellAt) << "it closes in no more";
  EXPECT_FALSE(warning()) << "its warning came down and stays down";
  // Puts the body on the player, the contact that sets off the failure sequence when the hunter is
  // alive.
  body.transform().setPosition({0, 0, 0});
  engine.runFor(1);
  EXPECT_FALSE(sequence.activeSelf()) << "a dead hunter on the player fails nothing";
}

TEST_F(Hunter, WithoutAPlayerHoldsStillAndSchedulesNothing) {
  EnemyHealth& h = hunter({0, 0, 10}, 1, 6);
  // Stops short of 1 s, so the switch-on queued at creation is still pending and can be told apart
  // from calls queued by frames.
  engine.runFor(0.5);
  EXPECT_EQ(h.transform().position(), Vec3(0, 0, 10));
  EXPECT_TRUE(h.isCallPending("SaveLifeActive")) << "only the call made at creation";
  EXPECT_FALSE(h.isCallPending("SaveLifeDeActivate"));
  EXPECT_FALSE(engine->log().contains("missing reference"));
}

// ---- the walker ----

class LandWalker : public Ashore {
 protected:
  // Dry land up to `shore` along z (its top 0.3 above the sea, as the islands'), the sea beyond.
  void land(float shore) {
    // The box runs from z -100 to `shore`. For a shore at 10 the centre is -45 and the length 110,
    // which gives -100 to 10.
    SceneObject& ground = createObject("Ground");
    ground.transform().setPosition({0, -0.2f, shore / 2 - 50});
    ground.transform().setLocalScale({200, 1, 100 + shore});
    ground.addComponent<BoxCollider>();
  }
  // Set up while switched off, like the hunter. At MoveSpeed 3 one frame's step is 0.05.
  EnemyMovePunching& walker(Transform* follows) {
    SceneObject& w = createObject("Walker");
    Animator& a = animator(w, "walker");
    w.setActive(false);
    auto& walker = w.addComponent<EnemyMovePunching>();
    walker.Player = follows;
    walker.animator = &a;
    walker.MinDist = 2;
    walker.MoveSpeed = 3;
    w.setActive(true);
    return walker;
  }
};

TEST_F(LandWalker, FollowsOneAndAHalfSecondsBehind) {
  land(100);
  SceneObject& p = player({0, 0, 20});
  EnemyMovePunching& walker = this->walker(&p.transform());
  SceneObject& w = walker.object();
  Animator& a = *walker.animator;
  engine->frames(90);
  EXPECT_EQ(w.transform().position(), Vec3(0, 0, 0)) << "the first step comes 1.5 s after the first frame";
  EXPECT_TRUE(a.getBool("EnemyWalking"));
  engine->frame();
  EXPECT_NEAR(w.transform().position().z, 0.05f, 1e-4f);
  engine->frames(89);
  // After 180 frames, 90 have moved it: 90 × 0.05 = 4.5. It then stops at 18, which is MinDist 2
  // short of the player at 20.
  EXPECT_NEAR(w.transform().position().z, 3 * 1.5f, 0.02f) << "at MoveSpeed, 1.5 s late";
  engine.runFor(10);
  EXPECT_NEAR(w.transform().position().z, 18, 0.06f) << "stops within MinDist";
  EXPECT_TRUE(a.getBool("EnemyWalking")) << "once on, it stays on";
  EXPECT_FALSE(a.getBool("EnemyPunching"));
  EXPECT_FALSE(a.getBool("EnemyKicking"));
}

TEST_F(LandWalker, FollowsWhoeverIsThePlayerNowAndWaitsAtTheWatersEdge) {
  // Its player is switched off (aboard): it goes for the boat, out at sea
  // beyond the shore at z 10, and stops where the land ends.
  land(10);
  SceneObject& onFoot = createObject("FirstPersonPlayer");
  onFoot.setActive(false);
  player({0, 0, 40}).setName("Boat");
  EnemyMovePunching& w = walker(&onFoot.transform());
  // With 1.5 s of lag, 10.5 s of walking could cover 31.5 units, so stopping at 10 is due to the
  // shore and not to time.
  engine.runFor(12);
  EXPECT_NEAR(w.transform().position().z, 10, 0.1f) << "at the edge, not in the sea";
  EXPECT_EQ(w.Player.get(), &findWithTag("Player")->transform());

  // The player lands behind it: it turns and walks to them.
  findWithTag("Player")->setActive(false);
  // This object never gets the "Player" tag, so the walker has to come back to it by some way
  // other than the tag. It stops at -8, MinDist 2 from the player at -10, now on the other side.
  onFoot.setActive(true);
  onFoot.transform().setPosition({0, 0, -10});
  engine.runFor(10);
  EXPECT_NEAR(w.transform().position().z, -8, 0.1f);
  EXPECT_EQ(w.Player.get(), &onFoot.transform());
}

TEST_F(LandWalker, WithNoGroundAtAllStaysWhereItIs) {
  SceneObject& p = player({0, 0, 20});
  EnemyMovePunching& w = walker(&p.transform());
  // Runs 2.5 s past the lag, time enough for 7.5 units if the missing ground did not hold it.
  engine.runFor(4);
  EXPECT_EQ(w.transform().position(), Vec3(0, 0, 0));
}

// ---- the shark swap ----

TEST_F(Ashore, ThePlayerWalkingInSwapsThePathSharkForItsAttackingTwin) {
  SceneObject& attacker = createObject("Shark");
  SceneObject& path = createObject("SharkRova");
  path.transform().setPositionAndRotation({5, -1, 7}, Quat::euler({0, 90, 0}));
  SceneObject& edge = createObject("WaterEdge");
  // Kept off until both sharks are assigned, because the component hides the attacker as soon as
  // it wakes.
  edge.setActive(false);
  edge.transform().setPosition({0, 0, 30});
  edge.addComponent<BoxCollider>().isTrigger = true;
  edge.transform().setLocalScale({10, 4, 4});
  auto& swap = edge.addComponent<EnemyMoveAttack>();
  swap.Shark = &attacker;
  swap.SharkRova = &path;
  edge.setActive(true);
  // The tag must match exactly.
  SceneObject& p = player({0, 0, 0});
  p.setTag("player");
  engine.runFor(0.1);
  EXPECT_FALSE(attacker.activeSelf()) << "hidden from the start";
  p.transform().setPosition({0, 0, 30});
  engine.runFor(0.1);
  EXPECT_FALSE(attacker.activeSelf());
  EXPECT_FALSE(engine->log().contains("Something"));
  // The player has to leave and spend some frames outside, so that coming back with the right tag
  // counts as a new entry.
  p.transform().setPosition({0, 0, 0});
  p.setTag("Player");
  engine.runFor(0.1);
  p.transform().setPosition({0, 0, 30});
  engine.runFor(0.1);
  EXPECT_TRUE(attacker.activeSelf());
  EXPECT_FALSE(path.activeSelf());
  // The twin takes over the path shark's position and turn, so the swap does not make the shark
  // jump.
  EXPECT_EQ(attacker.transform().position(), Vec3(5, -1, 7));
  EXPECT_LT(angle(attacker.transform().rotation(), path.transform().rotation()), 0.01f);
  EXPECT_TRUE(engine->log().contains("Something"));
}

// ---- the projectile ----

TEST_F(Ashore, AProjectileGoesOnItsFirstHit) {
  SceneObject& wall = createObject("Wall");
  wall.transform().setPosition({0, 0, 10});
  wall.addComponent<BoxCollider>().size = {10, 10, 1};
  SceneObject& bullet = createObject("Bullet");
  auto& body = bullet.addComponent<Rigidbody>();
  body.useGravity = false;
  bullet.addComponent<SphereCollider>().radius = 0.1f;
  bullet.addComponent<DestroyBullet>();
  body.setVelocity({0, 0, 40});
  Ref<SceneObject> alive = &bullet;
  // The wall's near face is at 9.5. At 40 units a second the bullet is at 4 after 0.1 s and meets
  // the wall at about 0.24 s, before the second check.
  engine.runFor(0.1);
  EXPECT_TRUE(alive) << "in flight";
  engine.runFor(0.3);
  EXPECT_FALSE(alive) << "gone at the wall";
}

// ---- the hit reaction ----

TEST_F(Ashore, AnAcceptedHitWeighsTheHitLayerAndFiresGetHit) {
  struct Case {
    float delta;
    bool accepted;
    float weight;  // -1: unchanged, and no "Get Hit"
  };
  // The weight is the damage over 100, so -40 gives 0.4 and -100 gives 1. A refused hit and a gain
  // in health both leave the layer alone.
  const Case cases[] = {{-40, true, 0.4f}, {-100, true, 1}, {-25, false, -1}, {30, true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    SceneObject& o = createObject("Cannibal");
    Animator& a = animator(o, "agent");
    auto& hub = o.addComponent<EntityEventHandler>();
    o.addComponent<AIAnimator>();
    hub.ChangeHealth.SetTryer([&](const HealthEventData&) { return c.accepted; });
    // A starting weight that is neither 0 nor 1 shows whether the layer was touched. For -25 an
    // accepted hit would also give 0.25, so there the Flinch check below decides.
    a.setLayerWeight(1, 0.25f);
    engine->frame();
    HealthEventData d;
    d.Delta = c.delta;
    hub.ChangeHealth.Try(d);
    EXPECT_FLOAT_EQ(a.getLayerWeight(1), c.weight < 0 ? 0.25f : c.weight);
    // The trigger takes effect when the animator next updates, so a frame has to pass before the
    // state is read.
    engine->frame();
    // "Get Hit" takes the hit layer from Still to Flinch.
    EXPECT_EQ(a.getCurrentAnimatorStateInfo(1).isName("Flinch"), c.weight >= 0);
    destroy(o);
    engine->frame();
  }
}

// ---- the cannibal reset ----

TEST_F(Ashore, ResetPutsOneFreshCannibalAtEverySpawnPoint) {
  SceneObject& templates = createObject("Templates");
  // The template's parent is off, so the template itself never runs in the scene. Its clones go
  // under the active container.
  templates.setActive(false);
  SceneObject& cannibal = createObject("Cannibal", &templates);
  SceneObject& container = createObject("Cannibals");
  createObject("Old", &container);
  createObject("Older", &container);
  SceneObject& group = createObject("Group");
  group.setActive(false);
  auto& reset = group.addComponent<CannibalResetter>();
  reset.m_CannibalTemplate = &cannibal;
  reset.m_Container = &container.transform();
  for (Vec3 at : {Vec3{1, 0, 0}, Vec3{2, 0, 0}, Vec3{3, 0, 0}}) {
    SceneObject& point = createObject("Point");
    point.transform().setPosition(at);
    reset.m_SpawnPoints.push_back(&point.transform());
  }
  // Switching the group on makes the first reset by itself, which is why the fields and spawn
  // points are filled in before this.
  group.setActive(true);
  engine->frame();
  ASSERT_EQ(container.childCount(), 3u) << "the old ones gone at the end of the frame";
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(container.child(i)->name(), "Cannibal(Clone)");
    EXPECT_EQ(container.child(i)->transform().position(), Vec3(float(i + 1), 0, 0));
  }
  // Moving one away shows that the next reset restores its place. Clones stand in the order of the
  // spawn points, so child 1 belongs at x 2.
  container.child(1)->transform().setPosition({50, 0, 0});
  reset.ResetCannibals();
  engine->frame();
  ASSERT_EQ(container.childCount(), 3u);
  EXPECT_EQ(container.child(1)->transform().position(), Vec3(2, 0, 0));

  reset.m_SpawnPoints.clear();
  reset.ResetCannibals();
  engine->frame();
  EXPECT_EQ(container.childCount(), 0u) << "no spawn points: an empty container";
}

}  // namespace
}  // namespace sea
