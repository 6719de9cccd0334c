// Equipping from the hotbar by number key and wheel, and the first-person
// weapons fighting for real: the spear's reach, the bow's arrows flying
// and sticking, the revolver's magazine, reload and recoil.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "engine/core/shell/Log.h"
#include "engine/input/InputService.h"
#include "kits/survival/Equipment.h"
#include "kits/survival/FirstPersonController.h"
#include "platform/scenes.h"
#include "support/SceneLookup.h"
#include "kits/survival/GenericVitals.h"
#include "kits/survival/HideSwitchAttribute.h"
#include "kits/survival/ItemHolder.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Fixture that builds a small world in code: flat ground, a player with three weapons under its
// hands, and two item containers. Tests make attacks through `hub` or through input, then read the
// outcome from the inventory, the weapon objects and the health of a target.
class Fighting : public ::testing::Test {
 protected:
  void SetUp() override {
    World& w = engine->world();
    SceneObject& ground = w.create("Ground");
    // A box 1 high centred at -0.5 has its top at y 0, the height on which the player and the
    // targets stand.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>().size = {200, 1, 200};

    // Built inactive so that nothing on it runs until the weapons, their references and the
    // containers are in place; `setActive` further down starts it as a whole.
    SceneObject& player = w.create("Player", nullptr, false);
    hub = &player.addComponent<PlayerEventHandler>();
    player.addComponent<CharacterController>().center = {0, 1, 0};
    SceneObject& head = w.create("Head", &player);
    head.transform().setLocalPosition({0, 1.6f, 0});
    auto& body = player.addComponent<FirstPersonController>();
    body.m_Camera = &head.transform();
    SceneObject& hands = w.create("Hands", &head);
    player.addComponent<EquipmentHands>().m_WeaponHolder = &hands;
    w.create("Controls", &player).addComponent<HotbarSelector>();

    auto& spear = w.create("Spear", &hands, false).addComponent<FPMelee>();
    spear.m_ItemName = "Iron Spear";
    spear.m_Damage = 35;
    // This parent stays inactive, so the arrow below it is a dormant pattern: the bow shoots
    // clones, which is why the tests look for "Arrow(Clone)".
    SceneObject& templates = w.create("Templates", nullptr, false);
    SceneObject& arrow = w.create("Arrow", &templates);
    arrow.addComponent<ArrowProjectile>();
    auto& bow = w.create("Bow", &hands, false).addComponent<FPBow>();
    bow.m_ItemName = "Wooden Bow";
    bow.m_ArrowTemplate = &arrow;
    auto& gun = w.create("Revolver", &hands, false).addComponent<FPFirearm>();
    gun.m_ItemName = "Revolver";
    gun.m_AmmoItem = "Revolver Ammo";
    gun.m_MagazineSize = 6;
    gun.m_Damage = 35;
    // Aiming along the head ties the shots to the eye height of 1.6 and to the view's pitch.
    for (FPObject* fp : std::initializer_list<FPObject*>{&spear, &bow, &gun}) fp->m_Aim = &head.transform();

    SceneObject& inv = w.create("Inventory", &player);
    inventory = &inv.addComponent<InventoryController>();
    // `give` addresses the containers by these names, so the two must stay in step.
    for (const char* name : {"Hotbar", "Inventory"}) {
      auto& c = w.create(name, &inv).addComponent<ItemContainer>();
      c.m_Name = name;
    }
    player.setActive(true);
    engine.runFor(0.05);
  }

  // A straw figure `distance` ahead, its middle at eye height.
  EntityEventHandler& target(float distance) {
    SceneObject& t = engine->world().create("Target", nullptr, false);
    t.transform().setPosition({0, 0, distance});
    // The box reaches from y 0 to 2.4, and its near face lies 0.2 before `distance`: a target at
    // 1.5 is met at z 1.3.
    auto& box = t.addComponent<BoxCollider>();
    box.size = {1.2f, 2.4f, 0.4f};
    box.center = {0, 1.2f, 0};
    auto& hub = t.addComponent<EntityEventHandler>();
    // With regeneration off, health stays where a hit left it, so tests can compare exact values
    // even after waiting.
    t.addComponent<GenericVitals>().m_HealthRegeneration.m_Enabled = false;
    t.setActive(true);
    // Physics queries see the new position at once instead of after the next step.
    Physics::syncTransforms();
    engine.runFor(0.05);
    return hub;
  }
  // Ammunition goes to "Inventory" so that it takes no hotbar slot and the number keys keep their
  // meaning. A failed ASSERT here marks the test as failed but leaves only this helper; the
  // calling test runs on.
  void give(const char* item, int amount, const char* container = "Hotbar") {
    int added = 0;
    ASSERT_TRUE(inventory->AddItemToCollection(item, amount, container, added)) << item;
  }
  SceneObject& held(const char* name) { return testing::findOrFail(std::string("/Player/Head/Hands/") + name); }
  // One frame down and one frame up, so a later press of the same button counts as a new one.
  void press(const char* name) {
    engine->input().set(name, 1);
    engine.runFor(1.0 / 60);
    engine->input().set(name, 0);
    engine.runFor(1.0 / 60);
  }

  testing::TestEngine engine{SEA_CONTENT_DIR};
  // Both point at components owned by the engine's world; SetUp fills them in, and they are valid
  // no longer than `engine`.
  PlayerEventHandler* hub = nullptr;
  InventoryController* inventory = nullptr;
};

TEST_F(Fighting, TheFirstItemIsTakenInHandAndNumberKeysAndTheWheelChoose) {
  give("Iron Spear", 1);
  give("Revolver", 1);
  // No key has been pressed yet: the first slot is already selected, so an item arriving there
  // goes straight to the hands.
  EXPECT_TRUE(held("Spear").activeSelf());
  ASSERT_NE(hub->EquippedItem.Get(), nullptr);
  EXPECT_EQ(hub->EquippedItem.Get()->Name(), "Iron Spear");
  press("Slot2");
  EXPECT_FALSE(held("Spear").activeSelf());
  EXPECT_TRUE(held("Revolver").activeSelf());
  EXPECT_EQ(hub->EquippedItem.Get()->Name(), "Revolver");
  press("Slot3");  // an empty slot empties the hands
  EXPECT_EQ(hub->EquippedItem.Get(), nullptr);
  EXPECT_FALSE(held("Revolver").activeSelf());
  // The same 0.1 is held for four frames. One frame is not enough, but by the end the selection
  // has moved a single slot, from 3 to 2, where the revolver lies.
  engine->input().set("Mouse ScrollWheel", 0.1f);
  engine.runFor(1.0 / 60);
  EXPECT_EQ(hub->EquippedItem.Get(), nullptr) << "below the threshold";
  engine.runFor(3.0 / 60);
  engine->input().set("Mouse ScrollWheel", 0);
  engine.runFor(1.0 / 60);
  ASSERT_NE(hub->EquippedItem.Get(), nullptr);
  EXPECT_EQ(hub->EquippedItem.Get()->Name(), "Revolver") << "the wheel went one slot left";
}

TEST_F(Fighting, WhatTheItemTableAndTheHandsDoNotAgreeOnIsToldAndHarmless) {
  // A weapon with no first-person object: the hands stay empty, and the log says why.
  give("Assault Rifle", 1);
  EXPECT_EQ(hub->EquippedItem.Get()->Name(), "Assault Rifle");
  EXPECT_FALSE(hub->AttackOnce.Try());
  EXPECT_TRUE(engine->log().contains("no first-person object holds 'Assault Rifle'"));
  // A gun whose item has no magazine: it cannot fire, and says so once.
  auto& odd = engine->world().create("Odd", &testing::findOrFail("/Player/Head/Hands"), false).addComponent<FPFirearm>();
  // Cloth is a real item without a magazine, which makes the mismatch. The gun gets no `m_Aim`,
  // since its attacks are expected to be refused.
  odd.m_ItemName = "Cloth";
  odd.m_AmmoItem = "Revolver Ammo";
  give("Cloth", 1);
  press("Slot2");
  ASSERT_EQ(hub->EquippedItem.Get()->Name(), "Cloth");
  EXPECT_FALSE(hub->AttackOnce.Try());
  engine.runFor(0.5);
  EXPECT_FALSE(hub->AttackOnce.Try());
  int told = 0;
  // The comparison adds 1 for a matching line and 0 otherwise. Two attacks were refused, yet the
  // message must appear once.
  for (const LogLine& line : engine->log().all()) told += line.text.find("no 'Ammo in magazine' property") != std::string::npos;
  EXPECT_EQ(told, 1);
  EXPECT_EQ(inventory->GetItemCount("Cloth"), 1) << "nothing is lost";
}

TEST_F(Fighting, TheSpearHitsWhatIsInReachOnlyAndWaitsBetweenThrusts) {
  give("Iron Spear", 1);
  EntityEventHandler& near = target(1.5f);
  HealthEventData last;
  // The listener has filled `last` by the time `Try` returns, because the checks below run without
  // a frame in between.
  near.ChangeHealth.AddListener([&](const HealthEventData& d) { last = d; });
  EXPECT_TRUE(hub->AttackOnce.Try());
  // 35 * 0.9 is 31.5, so 68.5 health is left.
  EXPECT_FLOAT_EQ(near.Health.Get(), 100 - 35 * 0.9f);
  EXPECT_NEAR(last.HitPoint.z, 1.3f, 1e-3f) << "the hit point is on the near face";
  EXPECT_EQ(last.HitDirection, (Vec3{0, 0, 1}));
  EXPECT_EQ(last.Damager.get(), hub);
  EXPECT_FALSE(hub->AttackOnce.Try()) << "still recovering";
  // Long enough for the spear to recover, so the next attack is refused or allowed on its own
  // merits.
  engine.runFor(0.8);
  testing::findOrFail("/Target").transform().setPosition({0, 0, 4});
  Physics::syncTransforms();
  // A thrust into the air still counts as an attack: `Try` succeeds although the target's near
  // face is now at 3.8 and its health does not change.
  EXPECT_TRUE(hub->AttackOnce.Try());
  EXPECT_FLOAT_EQ(near.Health.Get(), 100 - 35 * 0.9f) << "out of reach";
}

TEST_F(Fighting, TheBowNeedsArrowsAndItsArrowsFlyFallAndStick) {
  give("Wooden Bow", 1);
  // Far enough that the arrow needs time to arrive, which lets the test see the arrow spent before
  // the damage is done.
  EntityEventHandler& straw = target(15);
  EXPECT_FALSE(hub->AttackOnce.Try()) << "no arrows";
  give("Arrow", 3, "Inventory");
  EXPECT_TRUE(hub->AttackOnce.Try());
  EXPECT_EQ(inventory->GetItemCount("Arrow"), 2);
  EXPECT_EQ(straw.Health.Get(), 100) << "the arrow is still on its way";
  engine.runFor(0.6);
  // The fixture sets no damage for the bow or its arrow, so the 40 is a default: 40 * 0.9 is 36,
  // leaving 64.
  EXPECT_FLOAT_EQ(straw.Health.Get(), 100 - 40 * 0.9f);
  // The path shows that the arrow has become a child of the target, so it would move along with
  // it.
  SceneObject* stuck = findPath("/Target/Arrow(Clone)");
  ASSERT_NE(stuck, nullptr) << "the arrow sticks in what it hit";
  EXPECT_LT(stuck->transform().position().y, 1.6f) << "it fell a little on the way";
  // A stuck arrow does not stay for good; by now it has removed itself while the target remains.
  engine.runFor(10.5);
  EXPECT_EQ(findPath("/Target/Arrow(Clone)"), nullptr);
}

TEST_F(Fighting, TheRevolverEmptiesItsMagazineReloadsFromTheInventoryAndKicks) {
  give("Revolver", 1);
  EntityEventHandler& straw = target(10);
  auto* gun = &testing::componentOrFail<FPFirearm>(held("Revolver"));
  EXPECT_EQ(gun->AmmoInMagazine(), 6) << "the database's loaded magazine";
  const float pitchBefore = testing::findOrFail("/Player/Head").transform().localEulerAngles().x;
  EXPECT_TRUE(hub->AttackOnce.Try());
  EXPECT_FALSE(hub->AttackOnce.Try()) << "the hammer needs its interval";
  EXPECT_FALSE(hub->AttackContinuously.Try()) << "not automatic";
  EXPECT_EQ(gun->AmmoInMagazine(), 5);
  EXPECT_FLOAT_EQ(straw.Health.Get(), 100 - 35 * 0.9f);
  // The kick reaches the head's transform with the next frame, so the pitch is read after one.
  engine.runFor(1.0 / 60);
  const float pitchAfter = testing::findOrFail("/Player/Head").transform().localEulerAngles().x;
  // Euler angles wrap at 360, so a kick from 0 reads as 358: 0 - 358 + 360 gives 2. Without the
  // added 360 and the fmod the difference would be -358.
  EXPECT_NEAR(std::fmod(pitchBefore - pitchAfter + 360, 360), 2, 0.01f) << "the view kicks up";

  // Emptying the item directly saves firing the other five rounds; the gun reads its magazine from
  // this property.
  gun->Item()->SetProperty("Ammo in magazine", 0);
  // Lets the firing interval pass, so the refusal below comes from the empty magazine.
  engine.runFor(0.5);
  EXPECT_FALSE(hub->AttackOnce.Try()) << "empty, and nothing to reload with";
  EXPECT_FALSE(gun->IsReloading());
  give("Revolver Ammo", 4, "Inventory");
  EXPECT_FALSE(hub->AttackOnce.Try()) << "empty: it starts reloading instead";
  EXPECT_TRUE(gun->IsReloading());
  engine.runFor(1.6);
  EXPECT_FALSE(gun->IsReloading());
  // The reserve held 4 for a magazine of 6, so the reload takes what there is and leaves none
  // behind.
  EXPECT_EQ(gun->AmmoInMagazine(), 4);
  EXPECT_EQ(inventory->GetItemCount("Revolver Ammo"), 0);
}

TEST_F(Fighting, ABurningLogIsThrownAndBurnsOutAsItsWorldScriptsSay) {
  World& w = engine->world();
  SceneObject& templates = testing::findOrFail("/Templates");
  // The template has just a body and a collider. The destructor and the "fire" tag checked below
  // must therefore come with the throw, not from here.
  SceneObject& log = w.create("Log", &templates);
  log.addComponent<Rigidbody>();
  log.addComponent<BoxCollider>().size = {0.6f, 0.15f, 0.15f};
  auto& throwing = w.create("BurningLog", &testing::findOrFail("/Player/Head/Hands"), false).addComponent<FPThrowable>();
  throwing.m_ItemName = "Burning Log";
  throwing.m_WorldTemplate = &log;
  throwing.m_Aim = &testing::findOrFail("/Player/Head").transform();
  give("Burning Log", 2);
  ASSERT_TRUE(hub->AttackOnce.Try());
  EXPECT_EQ(inventory->GetItemCount("Burning Log"), 1);
  engine.runFor(0.3);
  // The clone is found at the root of the scene, so it no longer moves with the player's hands.
  SceneObject* thrown = findPath("/Log(Clone)");
  ASSERT_NE(thrown, nullptr);
  EXPECT_NE(thrown->getComponent("ObjectDestructor"), nullptr);
  EXPECT_EQ(thrown->tag(), "fire") << "fire to the sharks while it burns";
  EXPECT_GT(thrown->transform().position().z, 1.5f) << "it flies off ahead";
  // 0.3 + 29 is 29.3 s after the throw, just short of the 30; the 1.5 s that follow bring it to
  // 30.8, just past.
  engine.runFor(29);
  EXPECT_NE(findPath("/Log(Clone)"), nullptr);
  engine.runFor(1.5);
  EXPECT_EQ(findPath("/Log(Clone)"), nullptr) << "burnt out after the item's 30 s";
}

// Needs no engine or scene: the type registry alone answers. The size is asserted before
// `attributes[0]` is read, and the cast gives null if the attribute is of another kind.
TEST(InspectorAttributes, RideOnTheRegisteredFieldsOfTheHotbar) {
  const FieldDesc* threshold = findType("HotbarSelector")->field("m_ScrollThreshold");
  ASSERT_NE(threshold, nullptr);
  ASSERT_EQ(threshold->attributes.size(), 1u);
  auto* mark = dynamic_cast<const HideSwitchAttribute*>(threshold->attributes[0].get());
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->m_BasedOnValue, "m_SelectByScrolling");
  EXPECT_TRUE(mark->m_ShowOnBool);
  EXPECT_EQ(mark->m_IndentAmount, 16);
}

}  // namespace
}  // namespace sea
