// Health changes with resistance and clamping, the pause of regeneration
// after damage, the player's death and respawn, and the damage screen's
// flash and arrow.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/World.h"
#include "platform/scenes.h"
#include "support/CaseNames.h"
#include "survival/DamageGUI.h"
#include "kits/survival/GenericVitals.h"
#include "survival/PlayerDeathHandler.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Drives the vitals, the death handler and the damage screen through the event hub they share: a
// test sets a value or tries a health change there, runs the engine, then reads the hub, the scene
// objects or the faders. Two builders wire up the player and the damage screen, and most tests
// then run 0.05 s so that the components have started before the first hit or death. Changes built
// here carry a zero hit point unless one is given, and the damage screen takes zero as "no point".
HealthEventData change(float delta, Vec3 hitPoint = {}) {
  HealthEventData d;
  d.Delta = delta;
  d.HitPoint = hitPoint;
  return d;
}

struct HealthCase {
  float start, delta;
  bool applied;
  float after;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HealthCase. Start and delta together tell the cases apart.
void PrintTo(const HealthCase& c, std::ostream* os) { *os << "health " << c.start << " changed by " << c.delta; }

class HealthChange : public ::testing::TestWithParam<HealthCase> {
 protected:
  testing::TestEngine engine;
};

// The default resistance takes a tenth off damage before the clamp: 100 with -10 loses 9 and ends
// at 91, while 5 with -20 would lose 18 and stops at 0.
TEST_P(HealthChange, AbsorbsATenthOfDamageAndKeepsToTheScale) {
  const HealthCase& c = GetParam();
  SceneObject& o = engine->world().create("Entity");
  auto& hub = o.addComponent<EntityEventHandler>();
  auto& vitals = o.addComponent<GenericVitals>();
  vitals.m_HealthRegeneration.m_Enabled = false;
  engine.runFor(0.05);
  EXPECT_EQ(vitals.m_MaxHealth, 500) << "multiplied by five at the start; no rule reads it";
  hub.Health.Set(c.start);
  int listened = 0;
  // Counts notifications, so that a refused change is shown to be silent as well as without
  // effect.
  hub.ChangeHealth.AddListener([&](const HealthEventData&) { ++listened; });
  EXPECT_EQ(hub.ChangeHealth.Try(change(c.delta)), c.applied);
  EXPECT_FLOAT_EQ(hub.Health.Get(), c.after);
  EXPECT_EQ(listened, c.applied ? 1 : 0);
}

// Refused are healing at full health, either direction at zero health, and NaN. A change of zero
// at 50 is accepted and still notifies, and 95 + 10 is accepted but stops at 100.
INSTANTIATE_TEST_SUITE_P(Cases, HealthChange,
                         ::testing::Values(HealthCase{100, -10, true, 91}, HealthCase{100, 5, false, 100},
                                           HealthCase{0, -10, false, 0}, HealthCase{0, 10, false, 0},
                                           HealthCase{5, -20, true, 0}, HealthCase{95, 10, true, 100},
                                           HealthCase{50, 0, true, 50}, HealthCase{50, NAN, false, 50}),
                         testing::NamedByPrint());

TEST(Regeneration, WaitsTwoSecondsAfterDamageThenHealsTenPerSecond) {
  testing::TestEngine engine;
  SceneObject& o = engine->world().create("Entity");
  auto& hub = o.addComponent<EntityEventHandler>();
  o.addComponent<GenericVitals>();
  engine.runFor(0.05);
  ASSERT_TRUE(hub.ChangeHealth.Try(change(-50)));
  EXPECT_FLOAT_EQ(hub.Health.Get(), 55);
  engine.runFor(1.9);
  EXPECT_FLOAT_EQ(hub.Health.Get(), 55) << "still paused";
  // Now 3 s after the hit: 2 s of pause and 1 s of healing at 10 per second, so 55 becomes about
  // 65.
  engine.runFor(1.1);
  EXPECT_NEAR(hub.Health.Get(), 55 + 10 * 1.0f, 0.5f);
  hub.ChangeHealth.Try(change(-10));
  const float hit = hub.Health.Get();
  engine.runFor(1.5);
  EXPECT_FLOAT_EQ(hub.Health.Get(), hit) << "a new hit pauses it again";
  // 9.5 s after the second hit leaves 7.5 s of healing, worth 75 points. Only about 44 are
  // missing, so this also shows that regeneration stops at 100.
  engine.runFor(8);
  EXPECT_FLOAT_EQ(hub.Health.Get(), 100);
}

// A player standing on a ground box, with a camera, one part to switch off
// and the death handler.
struct PlayerRig {
  // Plain pointers that own nothing; use them only while the engine that made the objects is
  // alive.
  PlayerEventHandler* hub;
  PlayerDeathHandler* death;
  SceneObject* root;
  SceneObject* camera;
  SceneObject* part;
};

PlayerRig makePlayer(Engine& engine, bool autoRespawn = true) {
  World& w = engine.world();
  SceneObject& ground = w.create("Ground");
  // The box is 1 high and centred at -0.5, so its top lies at y = 0, level with the player's root.
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<BoxCollider>().size = {100, 1, 100};
  SceneObject& root = w.create("Player", nullptr, false);
  // Away from the origin and turned, so that staying in place can't be mistaken for being put at
  // zero or having the rotation reset.
  root.transform().setPosition({1, 0, 2});
  root.transform().setEulerAngles({0, 40, 0});
  auto& hub = root.addComponent<PlayerEventHandler>();
  SceneObject& camera = w.create("Camera", &root);
  camera.transform().setLocalPosition({0, 1.6f, 0});
  SceneObject& part = w.create("Weapons", &root);
  auto& death = root.addComponent<PlayerDeathHandler>();
  // Fields are set as a scene file would, before the handler is created.
  death.m_Camera = &camera;
  death.m_ObjectsToDisable = {&part};
  death.m_AutoRespawn = autoRespawn;
  // The callers add their spawn points after this, so those must be in the world before the first
  // run, not before the player wakes.
  root.setActive(true);
  return {&hub, &death, &root, &camera, &part};
}

struct RespawnCase {
  const char* name;
  std::optional<Vec3> sleepAt;
  std::vector<Vec3> spawnPoints;
  std::optional<Vec3> expected;  // none: stays where it died, with its rotation
};
void PrintTo(const RespawnCase& c, std::ostream* os) { *os << c.name; }

class Respawn : public ::testing::TestWithParam<RespawnCase> {
 protected:
  testing::TestEngine engine;
};

// Follows the whole timeline, counted from the death: nothing moves at 9.9 s, the player is placed
// by 10.1 s, and control, vitals and the Respawn event come by 13.1 s.
TEST_P(Respawn, WaitsThenPlacesThenGivesControlBackWithFullVitals) {
  const RespawnCase& c = GetParam();
  PlayerRig p = makePlayer(*engine);
  for (size_t i = 0; i < c.spawnPoints.size(); ++i) {
    SceneObject& s = engine->world().create("Spawn" + std::to_string(i));
    s.setTag("Spawn Point");
    s.transform().setPosition(c.spawnPoints[i]);
  }
  if (c.sleepAt) p.hub->LastSleepPosition.Set(*c.sleepAt);
  int respawns = 0;
  p.hub->Respawn.AddListener([&] { ++respawns; });
  engine.runFor(0.05);
  // Lowered so that the refill to 100 at the end can be seen.
  p.hub->Thirst.Set(20);
  p.hub->Health.Set(0);
  p.hub->Health.Set(0);  // no second death
  // No frame has run since health was set, so the death is handled inside the Set call itself.
  EXPECT_FALSE(p.part->activeSelf());
  EXPECT_NEAR(p.camera->transform().position().y, 0.1f, 1e-3f) << "dropped to the ground";
  // Euler angles read from 0 to 360 here, so 330 is a pitch of -30 degrees.
  EXPECT_NEAR(p.camera->transform().eulerAngles().x, 330, 0.01f) << "looking up at the sky";
  // Taken after the death, so the later comparison covers only what the wait and the respawn do to
  // the rotation.
  const Quat diedFacing = p.root->transform().rotation();

  engine.runFor(9.9);
  EXPECT_EQ(p.root->transform().position(), (Vec3{1, 0, 2})) << "still waiting";
  engine.runFor(0.2);
  if (c.expected) {
    EXPECT_NEAR(distance(p.root->transform().position(), *c.expected), 0, 1e-4f);
  } else {
    EXPECT_EQ(p.root->transform().position(), (Vec3{1, 0, 2}));
    EXPECT_NEAR(angle(p.root->transform().rotation(), diedFacing), 0, 1e-3f);
  }
  EXPECT_EQ(p.camera->transform().localPosition(), (Vec3{0, 1.6f, 0})) << "camera back";
  EXPECT_FALSE(p.part->activeSelf()) << "blocked for three more seconds";
  EXPECT_EQ(respawns, 0);

  engine.runFor(3);
  EXPECT_TRUE(p.part->activeSelf());
  EXPECT_EQ(p.hub->Health.Get(), 100);
  EXPECT_EQ(p.hub->Thirst.Get(), 100);
  EXPECT_EQ(p.hub->Hunger.Get(), 100);
  EXPECT_EQ(p.hub->Stamina.Get(), 100);
  EXPECT_EQ(respawns, 1);
}

// No case has more than one spawn point, because the choice between several depends on the seed.
INSTANTIATE_TEST_SUITE_P(
    Places, Respawn,
    ::testing::Values(RespawnCase{"the sleeping place first", Vec3{5, 0, 5}, {{20, 0, 20}}, Vec3{5, 0, 5}},
                      RespawnCase{"a sleeping place at zero counts as none", Vec3{0, 0, 0}, {{20, 0, 20}},
                                  Vec3{20, 0, 20}},
                      RespawnCase{"no place at all: where it died", std::nullopt, {}, std::nullopt}),
    testing::NamedByPrint());

// Each seed gets a fresh engine and one death. With an even choice, twelve runs would all agree
// about once in 2048, and fixed seeds keep the outcome the same from run to run. The exact set
// also rules out other places, such as x = 1 where the player died.
TEST(RespawnChoice, EitherOfTwoSpawnPointsIsChosenOverSeeds) {
  std::set<float> chosen;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    testing::TestEngine engine({}, seed);
    PlayerRig p = makePlayer(*engine);
    for (float x : {-30.0f, 30.0f}) {
      SceneObject& s = engine->world().create("Spawn");
      s.setTag("Spawn Point");
      s.transform().setPosition({x, 0, 0});
    }
    engine.runFor(0.05);
    p.hub->Health.Set(0);
    engine.runFor(10.1);
    chosen.insert(p.root->transform().position().x);
  }
  EXPECT_EQ(chosen, (std::set<float>{-30, 30}));
}

TEST(RespawnChoice, WithoutAutoRespawnTheDeadStayDead) {
  testing::TestEngine engine;
  PlayerRig p = makePlayer(*engine, false);
  engine.runFor(0.05);
  p.hub->Health.Set(0);
  // Longer than the 13 s or so that a full respawn takes. The rig has no GenericVitals, so no
  // regeneration can blur the result.
  engine.runFor(15);
  EXPECT_EQ(p.hub->Health.Get(), 0);
  EXPECT_FALSE(p.part->activeSelf());
}

TEST(RespawnChoice, RagdollWithoutRagdollObjectIsReportedOnce) {
  testing::TestEngine engine;
  SceneObject& root = engine->world().create("Player", nullptr, false);
  root.addComponent<PlayerEventHandler>();
  root.addComponent<PlayerDeathHandler>().m_EnableRagdoll = true;
  root.setActive(true);
  int errors = 0;
  // No frame has run yet, so the error has to be logged while the object is being activated. The
  // text must match exactly, and each match adds one.
  for (auto& line : engine->log().all())
    errors += line.text == "The ragdoll option has been enabled but no ragdoll object is assigned!";
  EXPECT_EQ(errors, 1);
}

// The damage screen with its two faders, for a player at the origin looking north.
struct DamageScreen {
  PlayerEventHandler* hub;
  DamageGUI* gui;
  ImageFader *blood, *arrow;
  Transform* arrowTransform;
};

DamageScreen makeDamageScreen(Engine& engine) {
  World& w = engine.world();
  SceneObject& player = w.create("Player");
  auto& hub = player.addComponent<PlayerEventHandler>();
  auto& vitals = player.addComponent<GenericVitals>();
  // Without resistance the damage arrives whole, so a hit of 25 is 25 points and the expected
  // alphas follow directly from the deltas.
  vitals.m_Resistance = 0;
  hub.LookDirection.Set({0, 0, 1});
  SceneObject& canvas = w.create("Canvas");
  canvas.addComponent<Canvas>();
  SceneObject& blood = w.create("Blood", &canvas);
  blood.addComponent<Image>();
  auto& bloodFader = blood.addComponent<ImageFader>();
  SceneObject& arrow = w.create("Arrow", &canvas);
  arrow.addComponent<RectLayout>();
  arrow.addComponent<Image>();
  auto& arrowFader = arrow.addComponent<ImageFader>();
  auto& gui = canvas.addComponent<DamageGUI>();
  // The canvas is already active when the component is added, so these references must be filled
  // in before the engine first runs.
  gui.m_BloodScreenFader = &bloodFader;
  gui.m_IndicatorFader = &arrowFader;
  gui.m_IndicatorRT = arrow.getComponent<RectLayout>();
  gui.m_Player = &hub;
  return {&hub, &gui, &bloodFader, &arrowFader, &arrow.transform()};
}

// Angles grow anticlockwise on the screen: a hit from the left (-x) reads 90, one from the right
// 270.
struct ArrowCase {
  Vec3 hitPoint;
  float expectedZ;  // degrees, as local Euler angles read them
};
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << "hit at " << c.hitPoint.x << "," << c.hitPoint.z; }

class DamageArrow : public ::testing::TestWithParam<ArrowCase> {
 protected:
  testing::TestEngine engine;
};

TEST_P(DamageArrow, PointsTowardsTheHitOnACircleRoundTheCentre) {
  const ArrowCase& c = GetParam();
  DamageScreen s = makeDamageScreen(*engine);
  engine.runFor(0.05);
  ASSERT_TRUE(s.hub->ChangeHealth.Try(change(-25, c.hitPoint)));
  engine.runFor(0.05);
  EXPECT_TRUE(s.blood->Fading());
  EXPECT_TRUE(s.arrow->Fading());
  // Adding 360 before the remainder brings a negative reading into range: -90 becomes 270, and 270
  // stays 270.
  EXPECT_NEAR(std::fmod(s.arrowTransform->localEulerAngles().z + 360, 360), c.expectedZ, 0.1f);
  // The arrow sits 128 units out along its own up direction. Turned by 90 degrees its up is (-1,
  // 0, 0), which puts it at (-128, 0, 0), on the side of the hit.
  const Vec3 up = s.arrowTransform->up();
  EXPECT_NEAR(distance(s.arrowTransform->localPosition(), up * 128.0f), 0, 1e-3f);
  EXPECT_EQ(s.gui->m_LastHitPoint, c.hitPoint);
}

// The second case has a height of 3 and still expects exactly 90: only the horizontal direction
// counts.
INSTANTIATE_TEST_SUITE_P(Directions, DamageArrow,
                         ::testing::Values(ArrowCase{{0, 0, 10}, 0}, ArrowCase{{-10, 3, 0}, 90},
                                           ArrowCase{{10, 0, 0}, 270}, ArrowCase{{0, 0, -10}, 180}),
                         testing::NamedByPrint());

TEST(DamageScreenTest, AHitWithoutPointFlashesOnlyAndHealingNeverFlashes) {
  testing::TestEngine engine;
  DamageScreen s = makeDamageScreen(*engine);
  engine.runFor(0.05);
  // Makes room for the healing, which would be refused at full health.
  s.hub->Health.Set(50);
  ASSERT_TRUE(s.hub->ChangeHealth.Try(change(10)));
  engine.runFor(0.05);
  EXPECT_FALSE(s.blood->Fading()) << "healing";
  ASSERT_TRUE(s.hub->ChangeHealth.Try(change(-10)));
  engine.runFor(0.05);
  EXPECT_TRUE(s.blood->Fading());
  EXPECT_FALSE(s.arrow->Fading());
  EXPECT_EQ(s.gui->m_LastHitPoint, Vec3::zero());
}

TEST(DamageScreenTest, TheFlashAimsAtTheHitsShareWithinTheFadersLimits) {
  testing::TestEngine engine;
  DamageScreen s = makeDamageScreen(*engine);
  engine.runFor(0.05);
  Image* blood = s.blood->getComponent<Image>();
  float peak = 0;
  s.hub->ChangeHealth.Try(change(-25));
  // The alpha rises and falls again, so it is sampled on each frame for half a second and the
  // highest value kept. A hit of 25 out of 100 should peak at 0.25.
  for (int i = 0; i < 30; ++i) {
    engine.runFor(1.0 / 60);
    peak = std::max(peak, blood->color.w);
  }
  EXPECT_NEAR(peak, 0.25f, 1e-4f);
  // Lets the first flash fade, so that what is left of it can't count towards the second peak.
  engine.runFor(2);
  s.hub->ChangeHealth.Try(change(-5));
  peak = 0;
  for (int i = 0; i < 30; ++i) {
    engine.runFor(1.0 / 60);
    peak = std::max(peak, blood->color.w);
  }
  // 5 out of 100 would give only 0.05, so the fader's minimum of 0.2 decides.
  EXPECT_NEAR(peak, 0.2f, 1e-4f) << "never below the minimum alpha";
}

}  // namespace
}  // namespace sea
