// Every weapon the shop sells, and a wooden spear crafted on the island,
// in the real gameplay scene: taken in hand from the hotbar with its number
// key, shown as its own model, fired or swung with Fire1 at a straw figure
// in reach, hitting it and counting its ammunition (the magazine and what
// is left in reserve), and a gun reloaded with R.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "engine/input/InputService.h"
#include "kits/survival/Crafting.h"
#include "kits/survival/Equipment.h"
#include "kits/survival/GenericVitals.h"
#include "kits/survival/ItemHolder.h"
#include "kits/survival/ItemMoves.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "AshoreScene.h"
#include "support/SceneLookup.h"
#include "survival/WeapomSwitchManager.h"

namespace sea {
namespace {

const std::string kHands = "/FirstPersonPlayer/Head/Bob/Camera/Hands/";

class WeaponsInHand : public testing::AshoreScene {
 protected:
  void hold(const char* name, int frames) {
    engine->input().set(name, 1);
    for (int i = 0; i < frames; ++i) engine->frame();
    engine->input().set(name, 0);
    engine->frame();
  }
  // The hotbar slot (1-based, its number key) holding `item`.
  int slotOf(const std::string& item) {
    const auto& slots = inventory->GetContainerWithName("Hotbar")->Slots();
    for (size_t i = 0; i < slots.size(); ++i)
      if (slots[i]->HasItem() && slots[i]->CurrentItem()->Name() == item) return int(i) + 1;
    return -1;
  }
  // A straw figure in front of the player's eyes, `ahead` metres on.
  EntityEventHandler& target(float ahead) {
    if (SceneObject* old = findPath("/Straw")) destroy(*old);
    Transform& eye = testing::findOrFail("/FirstPersonPlayer/Head/Bob/Camera").transform();
    SceneObject& t = engine->world().create("Straw", nullptr, false);
    t.transform().setPosition(eye.position() + eye.forward() * ahead);
    t.addComponent<BoxCollider>().size = {1, 1, 0.3f};
    auto& hub = t.addComponent<EntityEventHandler>();
    t.addComponent<GenericVitals>().m_HealthRegeneration.m_Enabled = false;
    t.setActive(true);
    Physics::syncTransforms();
    engine->frame();
    return hub;
  }
  std::string magazine(const std::string& object) {
    auto* gun = findPath(kHands + object)->getComponent<FPFirearm>();
    return gun ? std::to_string(gun->AmmoInMagazine()) : "-";
  }

};

TEST_F(WeaponsInHand, EachIsTakenFromTheHotbarShowsItsModelFiresOrSwingsHitsAndCountsItsAmmunition) {
  struct Case {
    const char* item;
    const char* object;    // its first-person object under the hands
    const char* mesh;      // the model it shows
    const char* ammo;      // what it shoots, given 10 of in reserve ("": nothing)
    int pressFrames;       // Fire1 held that many frames (the rifle fires as it is held)
    std::string magazine;  // after the press ("-": no magazine)
    int reserve;           // of `ammo` after the press
  };
  const Case cases[] = {
      {"Wooden Bow", "Bow", "procedural:bow", "Arrow", 1, "-", 9},
      {"Hunting Rifle", "HuntingRifle", "procedural:huntingRifle", "Rifle Ammo", 1, "4", 10},
      {"Iron Spear", "IronSpear", "procedural:ironSpear", "", 1, "-", 0},
      {"Assault Rifle", "Rifle", "procedural:rifle", "Rifle Ammo", 10, "28", 10},
      {"Revolver", "Revolver", "procedural:revolver", "Revolver Ammo", 1, "5", 10},
      {"Shotgun", "Shotgun", "procedural:shotgun", "Shotgun Shells", 1, "1", 10},
      {"Wooden Spear", "WoodenSpear", "procedural:woodenSpear", "", 1, "-", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const int slot = slotOf(c.item);
    ASSERT_GT(slot, 0) << "granted into the hotbar";
    hold(("Slot" + std::to_string(slot)).c_str(), 1);
    ASSERT_NE(player->EquippedItem.Get(), nullptr);
    EXPECT_EQ(player->EquippedItem.Get()->Name(), c.item);
    SceneObject& held = testing::findOrFail(kHands + c.object);
    EXPECT_TRUE(held.activeSelf());
    EXPECT_EQ(testing::componentOrFail<MeshFilter>(testing::findOrFail(kHands + c.object + "/Model")).sharedMesh->name,
              c.mesh);
    inventory->RemoveItems(c.ammo, 1000);
    int added = 0;
    if (*c.ammo) inventory->AddItemToCollection(c.ammo, 10, "Inventory", added);
    EntityEventHandler& straw = target(1.8f);
    hold("Fire1", c.pressFrames);
    engine.runFor(0.3);  // an arrow's flight
    EXPECT_LT(straw.Health.Get(), 100) << "a hit";
    EXPECT_EQ(magazine(c.object), c.magazine);
    if (*c.ammo) {
      EXPECT_EQ(inventory->GetItemCount(c.ammo), c.reserve);
    }
    EXPECT_EQ(WeapomSwitchManager::SELECTED_WEAPON,
              testing::findOrFail<WeapomSwitchManager>("/WeaponSwitch").WeaponNumber(c.item));
    engine.runFor(1.3);  // every weapon ready again
  }
}

TEST_F(WeaponsInHand, AGunEmptiedReloadsFromTheReserveWithR) {
  hold(("Slot" + std::to_string(slotOf("Revolver"))).c_str(), 1);
  auto& gun = testing::findOrFail<FPFirearm>(kHands + "Revolver");
  gun.Item()->SetProperty("Ammo in magazine", 1);
  int added = 0;
  inventory->AddItemToCollection("Revolver Ammo", 4, "Inventory", added);
  hold("Reload", 1);
  EXPECT_TRUE(gun.IsReloading());
  engine.runFor(1.6);
  EXPECT_EQ(gun.AmmoInMagazine(), 5);
  EXPECT_EQ(inventory->GetItemCount("Revolver Ammo"), 0);
}

TEST_F(WeaponsInHand, ASpearCraftedOnTheIslandIsTakenInHandFromTheHotbarAndHits) {
  auto& slots = inventory->GetContainerWithName("Hotbar")->Slots();
  slots[size_t(slotOf("Wooden Spear") - 1)]->SetItem(nullptr);  // the bought one is not carried
  int added = 0;
  inventory->AddItemToCollection("Wood", 3, "Inventory", added);
  inventory->AddItemToCollection("Rope", 1, "Inventory", added);
  auto& queue = testing::findOrFail<CraftingQueue>("/FPSCanvas/HUD/Crafting/Queue");
  ASSERT_EQ(queue.TryCraft("Wooden Spear", 1), CraftStatus::Queued);
  engine.runFor(6.5);
  ItemContainer& bag = *inventory->GetContainerWithName("Inventory");
  int at = -1;
  for (size_t i = 0; i < bag.Slots().size(); ++i)
    if (bag.Slots()[i]->HasItem() && bag.Slots()[i]->CurrentItem()->Name() == "Wooden Spear") at = int(i);
  ASSERT_GE(at, 0) << "made, into the inventory";
  std::string why;
  ASSERT_EQ(moveStack({&bag, at}, {inventory->GetContainerWithName("Hotbar"), 7}, why), MoveResult::Moved);
  hold("Slot8", 1);
  EXPECT_TRUE(testing::findOrFail(kHands + "WoodenSpear").activeSelf());
  EntityEventHandler& straw = target(1.8f);
  hold("Fire1", 1);
  EXPECT_LT(straw.Health.Get(), 100);
}

}  // namespace
}  // namespace sea
