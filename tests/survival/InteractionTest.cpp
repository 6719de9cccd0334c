// The look ray's start, keep and leave notifications and its closeness,
// the single interaction, the fire light's fades, the particle clean-up and
// the building pieces' support probes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "platform/camera.h"
#include "platform/particles.h"
#include "platform/scenes.h"
#include "support/CaseNames.h"
#include "support/SceneLookup.h"
#include "survival/Firelight.h"
#include "survival/ParticleDestroyer.h"
#include "survival/RaycastManager.h"
#include "kits/survival/StabilityPoint.h"
#include "support/TestEngine.h"

namespace sea {

// Writes down every notification it gets, as "<name> <kind>".
class NotedInteractable : public Interactable {
 public:
  // The list is reached through a static pointer because the components are created by the world,
  // and both doors must write into one list in the order they are called. While the pointer is
  // null, `note` drops the entry.
  static inline std::vector<std::string>* notes = nullptr;
  void OnRaycastStart(PlayerEventHandler&) override { note("start"); }
  void OnRaycastUpdate(PlayerEventHandler&) override { note("update"); }
  void OnRaycastEnd(PlayerEventHandler&) override { note("end"); }
  void OnInteract(PlayerEventHandler&) override { note("interact"); }
  static void describe(TypeInfo<NotedInteractable>& t) { t.base<Interactable>(); }

 private:
  void note(const char* kind) {
    if (notes) notes->push_back(object().name() + " " + kind);
  }
};
SEA_REGISTER(NotedInteractable);

namespace {

Vec3 kAway{100, 0, 0};

class LookRay : public ::testing::Test {
 protected:
  void SetUp() override {
    NotedInteractable::notes = &notes;
    World& w = engine->world();
    SceneObject& player = w.create("Player", nullptr, false);
    hub = &player.addComponent<PlayerEventHandler>();
    SceneObject& eye = w.create("Eye", &player);
    auto& look = player.addComponent<RaycastManager>();
    camera = &eye.addComponent<Camera>();
    camera->nearClipPlane = 0.25f;  // with the boxes' depth, distances come out exact
    look.m_WorldCamera = camera;
    player.setActive(true);
    for (const char* name : {"DoorA", "DoorB", "Wall"}) {
      SceneObject& o = w.create(name);
      o.transform().setPosition(kAway);
      o.addComponent<BoxCollider>().size = {1, 1, 0.25f};
      if (std::string(name) != "Wall") o.addComponent<NotedInteractable>();
    }
    frame();
    notes.clear();
  }
  // Runs before the fixture's members are destroyed. `notes` is declared after `engine` and so
  // dies first; a notification sent while the engine goes down would otherwise be written into a
  // destroyed vector.
  void TearDown() override { NotedInteractable::notes = nullptr; }
  // Puts one object in front of the eye (its near face `distance` beyond the
  // near plane, where the view ray starts), the others away.
  void look(const std::string& at, float distance = 1.2f) {
    // For distance 1.0 the centre lands at z = 0.25 + 1.0 + 0.125 = 1.375 and the near face at
    // 1.25, one unit past the near plane. A name that matches none of the three, such as "", parks
    // them all.
    for (const char* name : {"DoorA", "DoorB", "Wall"})
      testing::findOrFail(std::string("/") + name).transform().setPosition(name == at ? Vec3{0, 0, camera->nearClipPlane + distance + 0.125f} : kAway);
    Physics::syncTransforms();
    frame();
  }
  void frame() { engine.runFor(1.0 / 60); }
  testing::TestEngine engine;
  PlayerEventHandler* hub = nullptr;
  Camera* camera = nullptr;
  std::vector<std::string> notes;
};

struct LookCase {
  const char* name;
  std::vector<std::string> sequence;  // what is in front, frame by frame ("" = nothing)
  std::vector<std::string> expected;
};
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class LookSequence : public LookRay, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LookSequence, NotifiesAsTheLookMoves) {
  for (const auto& at : GetParam().sequence) look(at);
  EXPECT_EQ(notes, GetParam().expected);
}

// Start and end do not come in pairs. A start needs some other object under the look in the frame
// before, so coming from nothing gives an update at once. An end comes when the look goes from a
// door to nothing; passing over the wall first loses it, even when nothing follows the wall.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookSequence,
    ::testing::Values(
        LookCase{"from nothing straight at a door: update, not start", {"", "DoorA", "DoorA"},
                 {"DoorA update", "DoorA update"}},
        LookCase{"from a wall to the door: start", {"Wall", "DoorA", "DoorA"}, {"DoorA start", "DoorA update"}},
        LookCase{"from one door to another: no end for the first", {"DoorA", "DoorB"}, {"DoorA update", "DoorB start"}},
        LookCase{"from a door to nothing: end, once", {"DoorA", "", ""}, {"DoorA update", "DoorA end"}},
        LookCase{"from a door to a wall: no end", {"DoorA", "Wall", ""}, {"DoorA update"}}),
    testing::NamedByPrint());

// The threshold itself lives in RaycastManager; these distances pin it above 0.8 and at no more
// than 1.0, with 1.0 already counting as not close. The wall also shows that having a hit and
// having an interactive hit are separate facts.
TEST_F(LookRay, CloseBelowTheThresholdOnly) {
  look("Wall", 0.8f);
  EXPECT_TRUE(hub->IsCloseToAnObject.Get());
  ASSERT_TRUE(hub->RaycastData.Get().has_value());
  EXPECT_FALSE(hub->RaycastData.Get()->IsInteractive);
  look("Wall", 1.0f);
  EXPECT_FALSE(hub->IsCloseToAnObject.Get());
  look("", 1.0f);
  EXPECT_FALSE(hub->RaycastData.Get().has_value());
}

TEST_F(LookRay, InteractingReachesWhatIsLookedAtAndSucceedsOnNothing) {
  EXPECT_TRUE(hub->InteractOnce.Try()) << "looking at nothing";
  look("DoorA");
  notes.clear();
  EXPECT_TRUE(hub->InteractOnce.Try());
  EXPECT_EQ(notes, (std::vector<std::string>{"DoorA interact"}));
}

TEST_F(LookRay, TheLookGoesPastThePlayersOwnBody) {
  // The eye sits inside the top of the player's capsule, as the head does in
  // the game, and looks down at a thing lying at the player's feet.
  auto& body = testing::findOrFail("/Player").addComponent<CharacterController>();
  // The capsule's centre is 0.78 below the eye and its half height is 0.9, so it reaches from 1.68
  // below the eye to 0.12 above it. The view ray therefore starts inside the player's own
  // collider.
  body.height = 1.8f;
  body.radius = 0.35f;
  body.center = {0, -0.78f, 0};
  camera->nearClipPlane = 0.05f;  // the game's
  // At 66 degrees down, the ray leaves the capsule's side after about 0.35 / cos 66° = 0.86 units
  // and meets the door's near face after about 0.99. It has to cross the player's body before it
  // can reach the door.
  camera->transform().setLocalEulerAngles({66, 0, 0});
  testing::findOrFail("/DoorA").transform().setPosition(camera->transform().forward() * 1.3f);
  Physics::syncTransforms();
  frame();
  ASSERT_TRUE(hub->RaycastData.Get().has_value());
  EXPECT_EQ(hub->RaycastData.Get()->HitObject.get(), findPath("/DoorA"));
  notes.clear();
  hub->InteractOnce.Try();
  EXPECT_EQ(notes, (std::vector<std::string>{"DoorA interact"}));
}

TEST_F(LookRay, FallingAsleepForgetsWhatWasLookedAt) {
  look("DoorA");
  // No frame runs between falling asleep and the check, so the data must be cleared by the start
  // of sleep itself and not by the next ray.
  hub->Sleep.ForceStart();
  EXPECT_FALSE(hub->RaycastData.Get().has_value());
  hub->Sleep.TryStop();
  notes.clear();
  look("DoorA");
  EXPECT_EQ(notes, (std::vector<std::string>{"DoorA update"})) << "as if coming from nothing";
}

// ---- the fire light ----

class FireLight : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject& o = engine->world().create("Fire");
    light = &o.addComponent<Light>();
    light->intensity = 0;
    light->range = 0;
    fire = &o.addComponent<Firelight>();
  }
  testing::TestEngine engine;
  Light* light = nullptr;
  Firelight* fire = nullptr;
};

TEST_F(FireLight, FadesOnInHalfASecondThenFlickersAboveItsIntensity) {
  fire->Toggle(true);
  EXPECT_TRUE(fire->m_IsInTransition);
  engine.runFor(0.55);
  EXPECT_FALSE(fire->m_IsInTransition);
  EXPECT_NEAR(light->range, 2, 0.1f) << "the fade ends on time, about at its target";
  // The bound is 0.9 and not 1 because the fade may stop just short of its target. The floor of 1
  // holds once the flicker has taken over, in the loop below.
  EXPECT_GE(light->intensity, 0.9f);
  for (int i = 0; i < 30; ++i) {
    engine.runFor(1.0 / 60);
    EXPECT_GE(light->intensity, 1);
    EXPECT_LE(light->intensity, 2);
  }
}

TEST_F(FireLight, SwitchingOffHalfwayFadesDownFromWhereItWas) {
  fire->Toggle(true);
  engine.runFor(0.25);
  const float reached = light->intensity;
  EXPECT_GT(reached, 0.3f);
  EXPECT_LT(reached, 0.7f);
  fire->Toggle(false);
  // One frame is 1/30 of a half-second fade, so the intensity may drop by only a few hundredths.
  // The two bounds catch a fade that restarts from full brightness as well as one that jumps
  // straight to dark.
  engine.runFor(1.0 / 60);
  EXPECT_LT(light->intensity, reached);
  EXPECT_GT(light->intensity, reached - 0.1f);
  engine.runFor(0.55);
  EXPECT_NEAR(light->intensity, 0, 1e-4f);
  EXPECT_NEAR(light->range, 0, 1e-4f);
  EXPECT_FALSE(fire->m_TargetState);
}

// ---- particle clean-up ----

TEST(ParticleCleanUp, WaitsForTheLastParticleBeforeRemovingTheEffect) {
  // The smoke's lifetime is drawn from 1 to 2, so the run is repeated with several seeds. For each
  // one the effect must still exist at 10.9 seconds and be gone by 13.1. The 3 expected below
  // comes from the child's sparks, not from the root.
  for (uint64_t seed : {1u, 2u, 3u}) {
    testing::TestEngine engine({}, seed);
    SceneObject& fx = engine->world().create("Smoke");
    SceneObject& inner = engine->world().create("Sparks", &fx);
    auto& sparks = inner.addComponent<ParticleSystem>();
    sparks.startLifetime = FloatRange(3);
    fx.addComponent<ParticleSystem>().startLifetime = FloatRange(1, 2);
    auto& cleanUp = fx.addComponent<ParticleDestroyer>();
    engine.runFor(10.9);
    ASSERT_NE(findPath("/Smoke"), nullptr) << "seed " << seed;
    EXPECT_EQ(cleanUp.m_MaxLifetime, 3) << "the longest start lifetime of the effect";
    engine.runFor(2.2);
    EXPECT_EQ(findPath("/Smoke"), nullptr) << "seed " << seed;
  }
}

TEST(ParticleCleanUp, TheEarlyStopFlagKeepsTheEffectRunning) {
  testing::TestEngine engine;
  SceneObject& fx = engine->world().create("Smoke");
  auto& ps = fx.addComponent<ParticleSystem>();
  ps.startLifetime = FloatRange(1);
  fx.addComponent<ParticleDestroyer>().Stop();
  engine.runFor(20);
  ASSERT_NE(findPath("/Smoke"), nullptr);
  EXPECT_TRUE(ps.emissionEnabled);
}

// ---- support probes ----

TEST(SupportProbe, IgnoresItsOwnPieceAndFindsTheGround) {
  testing::TestEngine engine;
  World& w = engine->world();
  SceneObject& piece = w.create("Floor", nullptr, false);
  piece.transform().setPosition({0, 1, 0});
  piece.addComponent<BoxCollider>().size = {1, 0.2f, 1};
  SceneObject& leg = w.create("Leg", &piece);
  leg.transform().setLocalPosition({0, -0.5f, 0});
  leg.addComponent<BoxCollider>().size = {0.2f, 0.2f, 0.2f};
  auto& building = piece.addComponent<BuildingPiece>();
  building.m_NeedsSupport = false;
  piece.setActive(true);
  // The piece is at height 1, so the probe starts at 0.7 and reaches down to 0.2. The leg fills
  // 0.4 to 0.6 and lies in its way, but belongs to the piece. The ground added later has its top
  // at 0.3, still within reach.
  StabilityPoint probe;
  probe.m_Position = {0, -0.3f, 0};
  probe.m_Distance = 0.5f;
  Physics::syncTransforms();
  EXPECT_FALSE(probe.IsStable(building, kAllLayers)) << "only its own leg is below";

  SceneObject& ground = w.create("Ground");
  ground.transform().setPosition({0, 0.2f, 0});
  ground.addComponent<BoxCollider>().size = {4, 0.2f, 4};
  Physics::syncTransforms();
  EXPECT_TRUE(probe.IsStable(building, kAllLayers));
  EXPECT_FALSE(probe.IsStable(building, layerBit(5))) << "the mask leaves the ground out";
  StabilityPoint copy = probe.GetClone();
  EXPECT_EQ(copy.m_Position, probe.m_Position);
  EXPECT_EQ(copy.m_Distance, probe.m_Distance);
}

TEST(SupportProbe, APieceWithoutSupportFallsApart) {
  testing::TestEngine engine;
  SceneObject& piece = engine->world().create("Wall", nullptr, false);
  piece.transform().setPosition({0, 5, 0});
  // The support point is set while the piece is inactive, so it is there when the piece wakes.
  // Unlike the probe test, this one leaves `m_NeedsSupport` alone, and nothing else with a
  // collider exists to stand on.
  piece.addComponent<BuildingPiece>().m_StabilityPoints = {StabilityPoint{}};
  piece.setActive(true);
  engine.runFor(0.6);
  EXPECT_EQ(findPath("/Wall"), nullptr);
}

}  // namespace
}  // namespace sea
