// Holders stacking and splitting, the weapon grant from the shop's keys,
// the weapon chosen by number from the hotbar and the worn pieces following
// the equipment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/data/JsonValue.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/World.h"
#include "kits/survival/Crafting.h"
#include "kits/survival/Equipment.h"
#include "kits/survival/Items.h"
#include "platform/prefs.h"
#include "platform/scenes.h"
#include "progress/ProgressKeys.h"
#include "support/CaseNames.h"
#include "support/SceneLookup.h"
#include "survival/CharacterEquipment.h"
#include "kits/survival/ItemHolder.h"
#include "survival/StartupItems.h"
#include "survival/WeapomSwitchManager.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Every call builds a new ItemData, even for the same id. Tests that need several adds of one kind
// call this once and keep the pointer.
std::shared_ptr<const ItemData> itemKind(int id, int stackSize, std::vector<ItemProperty> props = {}) {
  auto d = std::make_shared<ItemData>();
  d->Id = id;
  d->Name = "item" + std::to_string(id);
  d->StackSize = stackSize;
  d->Properties = std::move(props);
  return d;
}

// ---- holders ----

struct AddCase {
  int before;  // count already held (-1: empty holder)
  int amount;
  // True as soon as at least one item went in, so a partial add succeeds too; `added` tells how
  // much of the amount was taken.
  bool result;
  int added, after;
};
void PrintTo(const AddCase& c, std::ostream* os) {
  *os << (c.before < 0 ? "empty" : std::to_string(c.before) + " held") << " add " << c.amount;
}

class HolderAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(HolderAdd, FillsUpToTheStackSize) {
  const AddCase& c = GetParam();
  auto kind = itemKind(1, 10);
  ItemHolder holder;
  int added = 0;
  if (c.before >= 0) holder.TryAddItem(kind, c.before, added);
  int updates = 0;
  holder.Updated.AddListener([&](ItemHolder& h) { EXPECT_EQ(&h, &holder); ++updates; });
  EXPECT_EQ(holder.TryAddItem(kind, c.amount, added), c.result);
  EXPECT_EQ(added, c.added);
  ASSERT_TRUE(holder.HasItem());
  EXPECT_EQ(holder.CurrentItem()->CurrentInStack(), c.after);
  // This also holds for the cases that add nothing: a refused add still raises Updated. The
  // listener is attached after the holder was prefilled, so that first add cannot satisfy the
  // check.
  EXPECT_GE(updates, 1) << "listeners hear of every add";
}

// With a stack size of 10, 8 held and 5 offered gives 2 added and 10 held. Adding 0 to an empty
// holder returns false but leaves an item with a count of 0 in it, so HasItem is no proof of a
// usable stack. A negative amount changes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, HolderAdd,
                         ::testing::Values(AddCase{8, 5, true, 2, 10}, AddCase{10, 5, false, 0, 10},
                                           AddCase{-1, 0, false, 0, 0}, AddCase{-1, 25, true, 10, 10},
                                           AddCase{3, -4, false, 0, 3}),
                         testing::NamedByPrint());

TEST(Holder, CarriesOneKindOnlyAndKeepsTheGivenPropertyValues) {
  ItemHolder holder;
  int added = 0;
  const std::vector<ItemProperty> custom = {{"Durability", 40}};
  // The optional last argument replaces the kind's own property values, so the item starts at
  // durability 40 and not 100. The refused second kind must also set `added` back to 0 from the 1
  // left by this call.
  ASSERT_TRUE(holder.TryAddItem(itemKind(1, 5, {{"Durability", 100}}), 1, added, &custom));
  EXPECT_EQ(holder.CurrentItem()->FindProperty("Durability")->Value, 40);
  EXPECT_FALSE(holder.TryAddItem(itemKind(2, 5), 1, added));
  EXPECT_EQ(added, 0);
  EXPECT_EQ(holder.CurrentItem()->Id(), 1);
  EXPECT_EQ(holder.CurrentItem()->CurrentInStack(), 1);
}

struct RemoveCase {
  int count, amount;
  // The two overloads are tested apart. Taking all 3 of 3 with the reporting one leaves the holder
  // empty, while taking 7 of 5 with the plain one leaves the item in place with a count of 0.
  bool report;  // the reporting form
  int removed;
  int after;  // -1: the holder is empty
};
void PrintTo(const RemoveCase& c, std::ostream* os) {
  *os << c.count << " held take " << c.amount << (c.report ? " reported" : "");
}

class HolderRemove : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(HolderRemove, SplitsOrEmptiesTheStack) {
  const RemoveCase& c = GetParam();
  ItemHolder holder;
  int added = 0;
  // An empty holder has to be left untouched here: adding 0 would put an item with a count of 0
  // into it, as the HolderAdd cases show, and the case would no longer start from an empty holder.
  if (c.count > 0) holder.TryAddItem(itemKind(1, 20), c.count, added);
  // A value no case expects, so a call that forgets to write its result is caught even where the
  // answer is 0.
  int removed = -99;
  if (c.report) {
    holder.RemoveFromStack(c.amount, removed);
  } else {
    holder.RemoveFromStack(c.amount);
  }
  if (c.report) {
    EXPECT_EQ(removed, c.removed);
  }
  if (c.after < 0) {
    EXPECT_FALSE(holder.HasItem());
  } else {
    ASSERT_TRUE(holder.HasItem());
    EXPECT_EQ(holder.CurrentItem()->CurrentInStack(), c.after);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HolderRemove,
                         ::testing::Values(RemoveCase{3, 3, true, 3, -1}, RemoveCase{5, 3, true, 3, 2},
                                           RemoveCase{0, 3, true, 0, -1}, RemoveCase{5, 7, false, 0, 0},
                                           RemoveCase{5, -2, true, 0, 5}, RemoveCase{5, -2, false, 0, 5}),
                         testing::NamedByPrint());

TEST(Holder, SetItemMovesItsListeningToTheNewStack) {
  auto kind = itemKind(1, 10);
  ItemHolder holder;
  auto first = std::make_shared<ItemInstance>(kind, std::vector<ItemProperty>{});
  auto second = std::make_shared<ItemInstance>(kind, std::vector<ItemProperty>{});
  holder.SetItem(first);
  int updates = 0;
  holder.Updated.AddListener([&](ItemHolder&) { ++updates; });
  holder.SetItem(second);
  EXPECT_EQ(updates, 1);
  // Changing the stack that was replaced must not reach the holder's listeners. If the holder
  // stayed subscribed to it, the count would go to 2 here, and a slot would react to items it no
  // longer holds.
  first->SetCurrentInStack(4);
  EXPECT_EQ(updates, 1) << "the old stack is no longer heard";
  second->SetCurrentInStack(4);
  EXPECT_EQ(updates, 2);
  holder.SetItem(nullptr);
  EXPECT_EQ(updates, 3) << "clearing is an update too";
}

// ---- the inventory and the loadout ----

// An inventory with the content's item database, a hotbar and an inventory.
InventoryController& makeInventory(Engine& engine, int hotbarSlots = 8, bool withHotbar = true) {
  World& w = engine.world();
  // The root stays inactive until its containers are in place and named, so the controller finds
  // them when it wakes.
  SceneObject& root = w.create("Inventory", nullptr, false);
  auto& inventory = root.addComponent<InventoryController>();
  if (withHotbar) {
    auto& bar = w.create("Hotbar", &root).addComponent<ItemContainer>();
    bar.m_Name = "Hotbar";
    bar.m_SlotCount = hotbarSlots;
  }
  // The object is called "Bag" but the container "Inventory". Lookups go by `m_Name`, so this
  // second name is the one the tests pass on.
  auto& bag = w.create("Bag", &root).addComponent<ItemContainer>();
  bag.m_Name = "Inventory";
  root.setActive(true);
  return inventory;
}

// Lists the occupied slots in slot order and skips the empty ones, so a gap between items does not
// show. The hotbar is used without a check, so this must not be called on an inventory made
// without one.
std::vector<std::string> hotbarNames(InventoryController& inv) {
  std::vector<std::string> out;
  for (const auto& h : inv.GetContainerWithName("Hotbar")->Slots())
    if (h->HasItem()) out.push_back(h->CurrentItem()->Name() + " x" + std::to_string(h->CurrentItem()->CurrentInStack()));
  return out;
}

class Loadout : public ::testing::Test {
 protected:
  testing::TestEngine engine{SEA_CONTENT_DIR};
  int warnings(const std::string& part) {
    int n = 0;
    for (auto& line : engine->log().all()) n += line.level == LogLevel::Warning && line.text.find(part) != std::string::npos;
    return n;
  }
  // StartupItems reads the keys and fills the hotbar during this short run, so the preferences and
  // the inventory must both be set up before the call.
  void grant() {
    engine->world().create("Player").addComponent<StartupItems>();
    engine.runFor(0.05);
  }
};

TEST_F(Loadout, EveryOwnedWeaponOnceInTheOrderOfTheKeys) {
  for (const auto& w : keys::weapons) Prefs::setInt(w.key, 1);
  InventoryController& inv = makeInventory(*engine);
  grant();
  EXPECT_EQ(hotbarNames(inv), (std::vector<std::string>{"Wooden Bow x1", "Hunting Rifle x1", "Iron Spear x1",
                                                        "Assault Rifle x1", "Revolver x1", "Shotgun x1",
                                                        "Wooden Spear x1"}));
}

TEST_F(Loadout, OnlyAKeyOfExactlyOneGrants) {
  Prefs::setInt("BowLocked", 2);
  Prefs::setInt("HuntingRifleLocked", -1);
  Prefs::setInt("RevolverLocked", 1);
  InventoryController& inv = makeInventory(*engine);
  grant();
  EXPECT_EQ(hotbarNames(inv), (std::vector<std::string>{"Revolver x1"}));
}

TEST_F(Loadout, AFullHotbarTakesWhatFitsAndTheRestIsNotDuplicated) {
  for (const auto& w : keys::weapons) Prefs::setInt(w.key, 1);
  InventoryController& inv = makeInventory(*engine, 2);
  grant();
  // Seven weapons are owned and two slots exist. The others must not spill over into the bag
  // either, which the count of iron spears over the whole inventory confirms.
  EXPECT_EQ(hotbarNames(inv), (std::vector<std::string>{"Wooden Bow x1", "Hunting Rifle x1"}));
  EXPECT_EQ(inv.GetItemCount("Iron Spear"), 0);
}

TEST_F(Loadout, AMissingHotbarOrItemIsAWarningAndNothingElse) {
  Prefs::setInt("BowLocked", 1);
  InventoryController& inv = makeInventory(*engine, 8, false);
  grant();
  // One weapon is owned, so one failed grant and one warning are expected. The bow is not put into
  // the bag instead, as the last check of this test shows.
  EXPECT_EQ(warnings("No container with the name 'Hotbar'"), 1);
  int added = 0;
  EXPECT_FALSE(inv.AddItemToCollection("Golden Harpoon", 1, "Inventory", added));
  EXPECT_EQ(added, 0);
  EXPECT_EQ(warnings("No item with the name 'Golden Harpoon'"), 1);
  EXPECT_EQ(inv.GetItemCount("Wooden Bow"), 0);
}

// Arrows stack to 30. The second add tops up the first slot with 10 and puts the other 15 into the
// next one, and `added` reports that call's 25, not the running total. Removing 32 of the 45 has
// to draw on both stacks and leaves 13.
TEST_F(Loadout, AnInventoryStacksFirstThenFillsEmptySlotsAndEmptiesAtDeath) {
  InventoryController& inv = makeInventory(*engine);
  int added = 0;
  ASSERT_TRUE(inv.AddItemToCollection("Arrow", 20, "Inventory", added));
  ASSERT_TRUE(inv.AddItemToCollection("Arrow", 25, "Inventory", added));
  EXPECT_EQ(added, 25);
  EXPECT_EQ(inv.GetItemCount("Arrow"), 45);
  auto& slots = inv.GetContainerWithName("Inventory")->Slots();
  EXPECT_EQ(slots[0]->CurrentItem()->CurrentInStack(), 30) << "the first stack is filled first";
  EXPECT_EQ(slots[1]->CurrentItem()->CurrentInStack(), 15);
  EXPECT_EQ(inv.RemoveItems("Arrow", 32), 32);
  EXPECT_EQ(inv.GetItemCount("Arrow"), 13);
  inv.On_Death();
  EXPECT_EQ(inv.GetItemCount("Arrow"), 0);
}

// ---- the weapon chosen by number ----

// A player with the seven weapons' objects in its hands, a hotbar and the
// weapon switch, switched off until it goes ashore.
class WeaponChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    World& w = engine->world();
    player = &w.create("Player", nullptr, false);
    hub = &player->addComponent<PlayerEventHandler>();
    SceneObject& hands = w.create("Hands", player);
    player->addComponent<EquipmentHands>().m_WeaponHolder = &hands;
    selector = &w.create("Controls", player).addComponent<HotbarSelector>();
    SceneObject& inv = w.create("Inventory", player);
    inventory = &inv.addComponent<InventoryController>();
    auto& bar = w.create("Hotbar", &inv).addComponent<ItemContainer>();
    bar.m_Name = "Hotbar";
    SceneObject& switchObject = w.create("WeaponSwitch", nullptr, false);
    manager = &switchObject.addComponent<WeapomSwitchManager>();
    // The order must match `kObjects` and `kItems`, because the loop below pairs the three by
    // index. Index 3, for example, joins the manager's Rifle, the object "Rifle" and the item
    // "Assault Rifle". The same index is the weapon's number in SELECTED_WEAPON.
    std::vector<Ref<SceneObject>*> slots = {&manager->Bow,      &manager->HuntingRifle, &manager->IronSpear,
                                            &manager->Rifle,    &manager->Revolver,     &manager->Shotgun,
                                            &manager->WoodenSpear};
    for (size_t i = 0; i < slots.size(); ++i) {
      SceneObject& held = w.create(kObjects[i], &hands, false);
      // Every weapon is stood in for by the same melee component, the bow and the guns included;
      // what these tests need is the item name that ties the object to the hotbar.
      held.addComponent<FPMelee>().m_ItemName = kItems[i];
      *slots[i] = &held;
    }
  }
  // SELECTED_WEAPON is static and outlives the fixture. Left alone, it would decide which weapon
  // the next test finds in hand.
  void TearDown() override { WeapomSwitchManager::SELECTED_WEAPON = 0; }
  // The player goes ashore carrying `items` (in hotbar order).
  void goAshore(std::initializer_list<const char*> items) {
    player->setActive(true);
    for (const char* item : items) {
      int added = 0;
      inventory->AddItemToCollection(item, 1, "Hotbar", added);
    }
    engine.runFor(0.05);
  }
  std::string inHand() const { return hub->EquippedItem.Get() ? hub->EquippedItem.Get()->Name() : "nothing"; }

  static constexpr const char* kObjects[] = {"Bow", "HuntingRifle", "IronSpear", "Rifle", "Revolver", "Shotgun",
                                             "WoodenSpear"};
  static constexpr const char* kItems[] = {"Wooden Bow", "Hunting Rifle", "Iron Spear", "Assault Rifle",
                                           "Revolver", "Shotgun", "Wooden Spear"};
  testing::TestEngine engine{SEA_CONTENT_DIR};
  SceneObject* player = nullptr;
  PlayerEventHandler* hub = nullptr;
  HotbarSelector* selector = nullptr;
  InventoryController* inventory = nullptr;
  WeapomSwitchManager* manager = nullptr;
};

struct ChoiceCase {
  int number;
  const char* inHand;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << "weapon number " << c.number; }

class WeaponNumber : public WeaponChoice, public ::testing::WithParamInterface<ChoiceCase> {};

// The weapon comes to hand on landing when it is carried; a number of a
// weapon not carried, or outside 0 … 6, leaves the first slot in hand.
TEST_P(WeaponNumber, TheLastWeaponChosenIsInHandAtTheNextLevelsLanding) {
  const ChoiceCase& c = GetParam();
  // The number is set before the manager wakes, and the manager wakes while the player is still
  // inactive. The choice therefore has to wait until the items arrive in goAshore, which is why
  // the hands are checked before and after.
  WeapomSwitchManager::SELECTED_WEAPON = c.number;
  manager->object().setActive(true);
  engine.runFor(0.05);
  EXPECT_EQ(inHand(), "nothing") << "aboard, before the loadout";
  goAshore({"Wooden Bow", "Hunting Rifle", "Revolver", "Shotgun", "Wooden Spear"});
  EXPECT_EQ(inHand(), c.inHand);
  for (const char* name : kObjects)
    EXPECT_NE(findPath(std::string("/Player/Hands/") + name), nullptr) << name << " stays";
}

// The number names a weapon, not a hotbar slot: 4 finds the revolver although it lies in the third
// slot. Number 2, the iron spear, is valid but not carried, while 7 and -1 lie just outside the
// range; all three fall back to the first slot.
INSTANTIATE_TEST_SUITE_P(Numbers, WeaponNumber,
                         ::testing::Values(ChoiceCase{0, "Wooden Bow"}, ChoiceCase{1, "Hunting Rifle"},
                                           ChoiceCase{4, "Revolver"}, ChoiceCase{5, "Shotgun"},
                                           ChoiceCase{6, "Wooden Spear"}, ChoiceCase{2, "Wooden Bow"},
                                           ChoiceCase{7, "Wooden Bow"}, ChoiceCase{-1, "Wooden Bow"}),
                         testing::NamedByPrint());

TEST_F(WeaponChoice, WhatThePlayerTakesInHandIsRememberedAndEveryWeaponComesBack) {
  manager->object().setActive(true);
  goAshore({"Revolver", "Shotgun", "Iron Spear"});
  EXPECT_EQ(inHand(), "Revolver");
  selector->SelectSlot(1);
  EXPECT_EQ(inHand(), "Shotgun");
  EXPECT_EQ(WeapomSwitchManager::SELECTED_WEAPON, 5);
  EXPECT_TRUE(testing::findOrFail("/Player/Hands/Shotgun").activeSelf());
  manager->UseRevolver();  // a weapon chosen once comes back: nothing was destroyed
  EXPECT_EQ(inHand(), "Revolver");
  EXPECT_TRUE(testing::findOrFail("/Player/Hands/Revolver").activeSelf());
  EXPECT_FALSE(testing::findOrFail("/Player/Hands/Shotgun").activeSelf());
  EXPECT_EQ(WeapomSwitchManager::SELECTED_WEAPON, 4);
  // The number is recorded even though the hands do not follow: SELECTED_WEAPON becomes 3 while
  // the revolver stays in hand. The two can therefore disagree, and the check after the empty slot
  // expects that same 3.
  manager->UseRifle();  // not carried: the hands stay as they are
  EXPECT_EQ(inHand(), "Revolver");
  selector->SelectSlot(5);  // an empty slot: no weapon chosen
  EXPECT_EQ(WeapomSwitchManager::SELECTED_WEAPON, 3) << "the choice stands";
}

// ---- worn pieces ----

TEST(WornPieces, UnderwearStaysHiddenUntilTheLastPieceThatHidesItGoes) {
  testing::TestEngine engine(SEA_CONTENT_DIR);
  World& w = engine->world();
  SceneObject& inv = w.create("Inventory", nullptr, false);
  auto& controller = inv.addComponent<InventoryController>();
  auto& equipment = w.create("Equipment", &inv).addComponent<ItemContainer>();
  equipment.m_Name = "Equipment";
  equipment.m_IsEquipment = true;
  equipment.m_SlotCount = 3;
  inv.setActive(true);
  SceneObject& body = w.create("Character");
  auto& wear = body.addComponent<CharacterEquipment>();
  SceneObject& underwear = w.create("Underwear", &body);
  SceneObject& vest = w.create("Vest", &body, false);
  SceneObject& pants = w.create("Pants", &body, false);
  SceneObject& hat = w.create("Hat", &body, false);
  wear.m_Underwear = &underwear;
  // Each piece is tied to its item by the database name. Nothing in this test connects the
  // character to the inventory by hand; the short run that follows gives the component time to
  // find it.
  wear.m_EquipmentPieces = {{"Leather Vest", &vest}, {"Leather Pants", &pants}, {"Straw Hat", &hat}};
  engine.runFor(0.05);

  const ItemDatabase* db = controller.Database();
  ASSERT_NE(db, nullptr);
  auto& slots = equipment.Slots();
  int added = 0;
  slots[0]->TryAddItem(db->FindItemByName("Leather Vest"), 1, added);
  slots[1]->TryAddItem(db->FindItemByName("Leather Pants"), 1, added);
  slots[2]->TryAddItem(db->FindItemByName("Straw Hat"), 1, added);
  EXPECT_TRUE(vest.activeSelf());
  EXPECT_TRUE(pants.activeSelf());
  EXPECT_TRUE(hat.activeSelf());
  EXPECT_FALSE(underwear.activeSelf());

  // Each removal must show at once, as no frame runs between the changes and the checks. Vest and
  // pants both hide the underwear, so taking off one is not enough. The hat is still worn when the
  // underwear returns, so it does not hide it.
  slots[0]->SetItem(nullptr);
  EXPECT_FALSE(vest.activeSelf());
  EXPECT_FALSE(underwear.activeSelf()) << "the pants still hide it";
  slots[1]->SetItem(nullptr);
  EXPECT_FALSE(pants.activeSelf());
  EXPECT_TRUE(underwear.activeSelf());
  EXPECT_TRUE(hat.activeSelf()) << "a piece of another holder is left alone";
}

}  // namespace
}  // namespace sea

namespace sea {
namespace {

struct DatabaseCase {
  const char* name;
  const char* json;
  const char* why;  // part of the reason, empty: accepted
};
void PrintTo(const DatabaseCase& c, std::ostream* os) { *os << c.name; }

class ItemTable : public ::testing::TestWithParam<DatabaseCase> {};

TEST_P(ItemTable, IsCheckedWhereItIsRead) {
  const DatabaseCase& c = GetParam();
  ItemDatabase db;
  std::string why;
  const bool ok = ItemDatabase::fromData(testing::jsonValue(c.json), db, why);
  EXPECT_EQ(ok, std::string(c.why).empty()) << why;
  // For accepted tables `c.why` is empty, and searching for an empty string succeeds at position
  // 0, so this line tests something only for the refused ones.
  EXPECT_NE(why.find(c.why), std::string::npos) << why;
}

// A table is refused as a whole for one bad entry, and paths in the reasons count from 0, so
// /items/1 is the second item. A stack size may be left out but not be 0. One of 1e124 has to be
// caught before conversion, since turning a double that large into an int is undefined.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemTable,
    ::testing::Values(
        DatabaseCase{"two items", R"({"items": [{"id": 1, "name": "Arrow", "stackSize": 30}, {"id": 2, "name": "Wood"}]})", ""},
        DatabaseCase{"no list", R"({"things": []})", "expected {\"items\""},
        DatabaseCase{"a stack size past int", R"({"items": [{"id": 1, "name": "Arrow", "stackSize": 1e124}]})",
                     "1e+124 is out of range (-2147483648 to 2147483647)"},
        DatabaseCase{"a name twice", R"({"items": [{"id": 1, "name": "Arrow"}, {"id": 2, "name": "Arrow"}]})",
                     "/items/1: an item needs a unique name"},
        DatabaseCase{"an id twice", R"({"items": [{"id": 1, "name": "Arrow"}, {"id": 1, "name": "Wood"}]})", "/items/1"},
        DatabaseCase{"an empty stack", R"({"items": [{"id": 1, "name": "Arrow", "stackSize": 0}]})", "stack size"},
        DatabaseCase{"an unknown member", R"({"items": [{"id": 1, "name": "Arrow", "colour": 3}]})",
                     "unknown member 'colour'"},
        DatabaseCase{"a property without a number", R"({"items": [{"id": 1, "name": "Arrow", "properties": [{"name": "Damage", "value": "x"}]}]})",
                     "item property"},
        DatabaseCase{"a world script", R"({"items": [{"id": 1, "name": "Log", "worldScripts": [{"type": "ObjectDestructor", "fields": {"m_TimeOut": 30}}]}]})", ""},
        DatabaseCase{"an unknown world script", R"({"items": [{"id": 1, "name": "Log", "worldScripts": [{"type": "Bonfire"}]}]})",
                     "unknown script type 'Bonfire'"},
        DatabaseCase{"a world script field it lacks", R"({"items": [{"id": 1, "name": "Log", "worldScripts": [{"type": "ObjectDestructor", "fields": {"m_Fuel": 3}}]}]})",
                     "ObjectDestructor has no field 'm_Fuel'"},
        DatabaseCase{"a world script field of the wrong kind", R"({"items": [{"id": 1, "name": "Log", "worldScripts": [{"type": "ObjectDestructor", "fields": {"m_TimeOut": "long"}}]}]})",
                     "m_TimeOut: "}),
    testing::NamedByPrint());

TEST(BrokenItemTable, IsReportedWhenTheInventoryStartsAndNothingIsAdded) {
  testing::TestEngine engine(testing::fixture("brokenitems"));
  InventoryController& inv = makeInventory(*engine);
  // Compares the whole line and the Error level, so a message with other wording or a mere warning
  // does not count.
  auto reported = [&](const char* type) {
    for (auto& line : engine->log().all())
      if (line.level == LogLevel::Error &&
          line.text == std::string("[ScriptableSingleton] - No object of type '") + type + "' was found in the project!")
        return true;
    return false;
  };
  // The crafting queue beside it reads the (broken) recipes as it starts too.
  inv.object().addComponent<CraftingQueue>();
  // A single frame with nothing picked up or crafted has to bring both reports. The failed add
  // comes after these checks, so it cannot be what caused them.
  engine->frame();
  EXPECT_TRUE(reported("ItemDatabase")) << "before anything is picked up";
  EXPECT_TRUE(reported("RecipeBook")) << "before anything is crafted";
  int added = 0;
  EXPECT_FALSE(inv.AddItemToCollection("Arrow", 5, "Inventory", added));
  EXPECT_EQ(added, 0);
  EXPECT_EQ(inv.GetItemCount("Arrow"), 0);
}

}  // namespace
}  // namespace sea
