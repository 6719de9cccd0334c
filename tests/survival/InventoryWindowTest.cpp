// The inventory window and the on-foot HUD: moving stacks between slots
// (into an empty slot, onto the same item, in exchange, refused by a
// container; never lost, never copied), the window's clicks and keys, the
// hotbar's names, counts, lit slot and ammunition, the look's prompt, and
// the icons of items and of queue entries.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/input/ScriptedInput.h"
#include "kits/survival/Crafting.h"
#include "kits/survival/HotbarHud.h"
#include "kits/survival/HudMessage.h"
#include "kits/survival/InteractionPrompt.h"
#include "kits/survival/InventoryWindow.h"
#include "kits/survival/ItemIcons.h"
#include "kits/survival/QueueElement.h"
#include "kits/survival/World.h"
#include "platform/scenes.h"
#include "support/CaseNames.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// A player with a 4-slot inventory, a 2-slot hotbar and a 1-slot equipment
// that takes clothing only; a HUD message line.
class Slots : public ::testing::Test {
 public:
  void SetUp() override {
    player = &createObject("Player");
    hub = &player->addComponent<PlayerEventHandler>();
    inventory = &createObject("Inventory", player).addComponent<InventoryController>();
    for (auto [name, count, only] : {std::tuple{"Inventory", 4, ""}, std::tuple{"Hotbar", 2, ""},
                                     std::tuple{"Equipment", 1, "Equipment"}}) {
      auto& c = createObject(name, &inventory->object()).addComponent<ItemContainer>();
      c.m_Name = name;
      c.m_SlotCount = count;
      c.m_RequiredCategory = only;
    }
    message = &createObject("Message").addComponent<Text>();
    message->object().addComponent<HudMessage>();
    engine.runFor(0.05);
  }
  ItemContainer& container(const char* name) { return *inventory->GetContainerWithName(name); }
  // The index is not checked here, which lets the move test name slot 7 of a two-slot hotbar.
  // `give` and `shows` use the holder unchecked, so they need a slot that exists.
  SlotAt at(const char* name, int index) { return {&container(name), index}; }
  // Fills one exact slot instead of letting the inventory choose. TryAddItem also succeeds when
  // only part of the amount fits, so an amount above the stack size would be cut short without
  // failing here. A failed ASSERT leaves this helper, not the test that called it.
  void give(const char* item, int amount, const char* into, int slot) {
    int added = 0;
    ASSERT_TRUE(at(into, slot).holder()->TryAddItem(inventory->Database()->FindItemByName(item), amount, added));
  }
  // "Arrow×12" for a slot, "" for an empty one.
  std::string shows(const char* name, int index) {
    ItemHolder* h = at(name, index).holder();
    if (!h->HasItem()) return "";
    return h->CurrentItem()->Name() + "×" + std::to_string(h->CurrentItem()->CurrentInStack());
  }

  testing::TestEngine engine{SEA_CONTENT_DIR};
  SceneObject* player = nullptr;
  PlayerEventHandler* hub = nullptr;
  InventoryController* inventory = nullptr;
  Text* message = nullptr;
};

TEST_F(Slots, AStackMovesWholeOntoTheSameItemAsFarAsItFitsOrChangesPlaces) {
  struct Case {
    const char* what;
    std::function<void(Slots&)> before;
    // The fixture comes in as an argument, so the lambdas below capture nothing and convert to
    // plain function pointers.
    SlotAt (*from)(Slots&);
    SlotAt (*to)(Slots&);
    MoveResult result;
    std::vector<std::string> after;  // Inventory 0, 1, Hotbar 0, Equipment 0
  };
  auto inv0 = [](Slots& s) { return s.at("Inventory", 0); };
  auto inv1 = [](Slots& s) { return s.at("Inventory", 1); };
  auto bar0 = [](Slots& s) { return s.at("Hotbar", 0); };
  auto wear0 = [](Slots& s) { return s.at("Equipment", 0); };
  auto outside = [](Slots& s) { return s.at("Hotbar", 7); };
  // Arrows stack to 30: moving 20 onto 25 passes on 5 and leaves 15 behind, and still counts as
  // Merged. An exchange has to be allowed in both directions. The inventory would take the hat,
  // but the coconuts would have to go into the equipment, so the whole move is refused and neither
  // slot changes.
  const Case cases[] = {
      {"into an empty slot", [](Slots& s) { s.give("Torch", 1, "Inventory", 0); }, inv0, bar0, MoveResult::Moved,
       {"", "", "Torch×1", ""}},
      {"onto the same item, all of it", [](Slots& s) { s.give("Arrow", 10, "Inventory", 0); s.give("Arrow", 5, "Hotbar", 0); },
       inv0, bar0, MoveResult::Merged, {"", "", "Arrow×15", ""}},
      {"onto the same item, what fits", [](Slots& s) { s.give("Arrow", 20, "Inventory", 0); s.give("Arrow", 25, "Hotbar", 0); },
       inv0, bar0, MoveResult::Merged, {"Arrow×15", "", "Arrow×30", ""}},
      {"onto a full stack", [](Slots& s) { s.give("Arrow", 4, "Inventory", 0); s.give("Arrow", 30, "Hotbar", 0); },
       inv0, bar0, MoveResult::Nothing, {"Arrow×4", "", "Arrow×30", ""}},
      {"onto another item", [](Slots& s) { s.give("Wood", 6, "Inventory", 0); s.give("Stone", 4, "Inventory", 1); },
       inv0, inv1, MoveResult::Swapped, {"Stone×4", "Wood×6", "", ""}},
      {"food into the equipment", [](Slots& s) { s.give("Coconut", 2, "Inventory", 0); }, inv0, wear0,
       MoveResult::Refused, {"Coconut×2", "", "", ""}},
      {"a hat for food that cannot be worn", [](Slots& s) { s.give("Coconut", 2, "Inventory", 0); s.give("Straw Hat", 1, "Equipment", 0); },
       wear0, inv0, MoveResult::Refused, {"Coconut×2", "", "", "Straw Hat×1"}},
      {"to a slot that is not there", [](Slots& s) { s.give("Wood", 6, "Inventory", 0); }, inv0, outside,
       MoveResult::Refused, {"Wood×6", "", "", ""}},
      {"from an empty slot", [](Slots&) {}, inv0, bar0, MoveResult::Nothing, {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one set of containers, so what an earlier case left behind would merge or
    // swap with the next one's items.
    for (const char* name : {"Inventory", "Hotbar", "Equipment"}) container(name).Clear();
    c.before(*this);
    std::string why;
    EXPECT_EQ(moveStack(c.from(*this), c.to(*this), why), c.result);
    // The reason is filled for a refusal and for nothing else. A move that does nothing, such as
    // one onto a full stack, leaves it empty.
    EXPECT_EQ(why.empty(), c.result != MoveResult::Refused) << why;
    EXPECT_EQ((std::vector<std::string>{shows("Inventory", 0), shows("Inventory", 1), shows("Hotbar", 0),
                                        shows("Equipment", 0)}),
              c.after);
  }
}

TEST_F(Slots, AGunMovedKeepsItsMagazine) {
  give("Revolver", 1, "Inventory", 0);
  auto gun = at("Inventory", 0).holder()->CurrentItem();
  // Two rounds tell this gun from a fresh one, which comes with 6 in the magazine, as the HUD test
  // below reads. A move that built a new item from the same kind would lose the value.
  gun->SetProperty("Ammo in magazine", 2);
  std::string why;
  ASSERT_EQ(moveStack(at("Inventory", 0), at("Hotbar", 1), why), MoveResult::Moved);
  EXPECT_EQ(at("Hotbar", 1).holder()->CurrentItem(), gun) << "the same gun, not a fresh one";
  EXPECT_EQ(gun->FindProperty("Ammo in magazine")->Value, 2);
}

// ---- the window ----

class BagWindow : public Slots {
 protected:
  // InventoryWindow sits on the root and not on the panel it shows, so it stays active and hears
  // the keys while the panel is hidden. The root is switched on last, when all references are set
  // and both panels are hidden, so the window starts closed.
  void SetUp() override {
    Slots::SetUp();
    SceneObject& root = createObject("InventoryRoot");
    root.setActive(false);
    window = &root.addComponent<InventoryWindow>();
    window->m_Window = &createObject("Window", &root);
    window->m_CraftingWindow = &createObject("Crafting");
    window->m_Inventory = inventory;
    window->m_Columns = 2;
    // The order of these lists gives the numbers used by PressSlot and TakenSlot: 0 to 3 are the
    // inventory, 4 and 5 the hotbar. With two columns the grid reads 0 1 over 2 3, and the hotbar
    // lies below it as 4 5.
    for (int i = 0; i < 4; ++i) window->m_InventorySlots.push_back(&slotView("Slot", i));
    for (int i = 0; i < 2; ++i) window->m_HotbarSlots.push_back(&slotView("Hotbar", i));
    window->m_Window->setActive(false);
    window->m_CraftingWindow->setActive(false);
    root.setActive(true);
    engine.runFor(0.05);
  }
  SceneObject& slotView(const char* kind, int i) {
    SceneObject& s = createObject(std::string(kind) + std::to_string(i), window->m_Window.get());
    s.addComponent<Image>();
    for (const char* part : {"Name", "Count"}) createObject(part, &s).addComponent<Text>();
    createObject("Icon", &s).addComponent<RawImage>();
    return s;
  }
  // The key is held for one frame and released for another. Without the released frame, two taps
  // of the same key in a row would look like one long press.
  void tap(KeyCode key) {
    in.setKey(key, true);
    engine.runFor(1.0 / 60);
    in.setKey(key, false);
    engine.runFor(1.0 / 60);
  }
  std::string text(SceneObject& slot, const char* part) { return slot.findChild(part)->getComponent<Text>()->text; }
  InventoryWindow* window = nullptr;
  // Base class members are constructed before those of the derived class, so the engine already
  // exists when this reference is bound to its input.
  ScriptedInput& in = engine->input().scripted();
};

TEST_F(BagWindow, TabOpensItWithTheCraftingWindowAndShowsEverySlot) {
  give("Arrow", 12, "Inventory", 1);
  give("Torch", 1, "Hotbar", 0);
  engine->input().set("Inventory", 1);
  engine.runFor(1.0 / 60);
  engine->input().set("Inventory", 0);
  engine.runFor(1.0 / 60);
  ASSERT_TRUE(window->IsOpen());
  EXPECT_TRUE(window->m_CraftingWindow->activeSelf()) << "beside it";
  // The window shows the name meant for the player, while `give` and `shows` work with the
  // database name, here "Arrow".
  EXPECT_EQ(text(*window->m_InventorySlots[1], "Name"), "箭");
  EXPECT_EQ(text(*window->m_InventorySlots[1], "Count"), "×12");
  EXPECT_EQ(text(*window->m_HotbarSlots[0], "Name"), "火把");
  EXPECT_EQ(text(*window->m_HotbarSlots[0], "Count"), "") << "a single thing shows no count";
  EXPECT_EQ(text(*window->m_InventorySlots[0], "Name"), "");
  window->Toggle();
  EXPECT_FALSE(window->IsOpen());
  EXPECT_FALSE(window->m_CraftingWindow->activeSelf());
}

TEST_F(BagWindow, AClickTakesAStackUpAndTheNextPutsItDown) {
  window->Toggle();
  give("Torch", 1, "Inventory", 2);
  window->PressSlot(0);
  EXPECT_EQ(window->TakenSlot(), -1) << "nothing to take up in an empty slot";
  window->PressSlot(2);
  EXPECT_EQ(window->TakenSlot(), 2);
  window->PressSlot(2);
  EXPECT_EQ(window->TakenSlot(), -1) << "put back where it was";
  EXPECT_EQ(shows("Inventory", 2), "Torch×1");
  window->PressSlot(2);
  window->PressSlot(5);  // the hotbar's second slot
  EXPECT_EQ(shows("Hotbar", 1), "Torch×1");
  EXPECT_EQ(shows("Inventory", 2), "");
}

TEST_F(BagWindow, TheKeysMoveTheCursorTakeUpPutDownAndFillTheHotbar) {
  window->Toggle();
  give("Wood", 6, "Inventory", 3);
  give("Stone", 4, "Inventory", 0);
  // 2 columns: right, then down, reaches slot 3.
  tap(KeyCode::RightArrow);
  tap(KeyCode::DownArrow);
  tap(KeyCode::Return);
  EXPECT_EQ(window->TakenSlot(), 3);
  tap(KeyCode::DownArrow);  // below the grid: the hotbar
  tap(KeyCode::E);
  EXPECT_EQ(shows("Hotbar", 1), "Wood×6") << "the hotbar's slot under the grid's right column";
  // The cursor stayed on the hotbar slot where the wood was put down, number 5. Two steps up lead
  // through 3 to 1, and one to the left reaches 0. The number key then moves the stone directly,
  // without taking it up first.
  tap(KeyCode::UpArrow);
  tap(KeyCode::UpArrow);
  tap(KeyCode::LeftArrow);  // slot 0: the stone
  tap(KeyCode::Alpha1);
  EXPECT_EQ(shows("Hotbar", 0), "Stone×4") << "a number key puts what is under the cursor there";
  EXPECT_EQ(shows("Inventory", 0), "");
}

TEST_F(BagWindow, ARefusedMoveSaysWhyAndLeavesBothSlots) {
  window->Toggle();
  // The restriction is set after the window has opened and still counts, so it is read when the
  // move is tried and not remembered from the start.
  container("Hotbar").m_RequiredCategory = "Weapon";  // a hotbar for weapons only
  give("Coconut", 2, "Inventory", 0);
  window->PressSlot(0);
  window->PressSlot(4);
  EXPECT_EQ(shows("Inventory", 0), "Coconut×2");
  EXPECT_EQ(shows("Hotbar", 0), "");
  EXPECT_EQ(message->text, "椰子不能放在这里");
  EXPECT_EQ(window->TakenSlot(), -1);
}

TEST_F(BagWindow, AFullInventorySaysSoAndThePickUpStays) {
  // The hotbar is filled as well, so that no slot able to hold arrows is free. The stacks need not
  // be full: arrows do not stack on stone or wood, so an occupied slot is enough to keep them out.
  // The equipment stays empty because it takes clothing only.
  for (int i = 0; i < 4; ++i) give("Stone", 20, "Inventory", i);
  for (int i = 0; i < 2; ++i) give("Wood", 20, "Hotbar", i);
  SceneObject& lying = createObject("Arrows");
  auto& pickup = lying.addComponent<PickupItem>();
  pickup.m_ItemName = "Arrow";
  pickup.m_Amount = 10;
  pickup.m_InteractionText = "拾取 箭";
  pickup.OnInteract(*hub);
  engine.runFor(1.0 / 60);
  EXPECT_EQ(pickup.m_Amount, 10);
  EXPECT_NE(findObject("Arrows"), nullptr) << "kept where it was";
  EXPECT_EQ(message->text, "背包已满，拾取 箭 留在原地");
  engine.runFor(3.1);
  EXPECT_EQ(message->text, "") << "the message goes after three seconds";
}

TEST_F(BagWindow, APickUpOfAnItemTheTableDoesNotKnowStaysAndSaysSo) {
  SceneObject& lying = createObject("Oddity");
  auto& pickup = lying.addComponent<PickupItem>();
  pickup.m_ItemName = "Golden Harpoon";
  pickup.m_Amount = 1;
  pickup.OnInteract(*hub);
  engine.runFor(1.0 / 60);
  EXPECT_EQ(pickup.m_Amount, 1);
  EXPECT_NE(findObject("Oddity"), nullptr);
  EXPECT_EQ(message->text, "拿不起来：不认识的物品");
  EXPECT_TRUE(engine->log().contains("no item 'Golden Harpoon' in the item database"));
}

// ---- the HUD ----

TEST_F(Slots, TheHotbarShowsEachItemLightsTheSlotInHandAndTellsTheAmmunition) {
  SceneObject& hands = createObject("Hands", player);
  auto& equip = player->addComponent<EquipmentHands>();
  equip.m_WeaponHolder = &hands;
  auto& selector = createObject("Controls", player).addComponent<HotbarSelector>();
  auto& gun = createObject("Revolver", &hands).addComponent<FPFirearm>();
  gun.m_ItemName = "Revolver";
  gun.m_AmmoItem = "Revolver Ammo";
  auto& bow = createObject("Bow", &hands).addComponent<FPBow>();
  bow.m_ItemName = "Wooden Bow";
  auto& hud = createObject("Hud").addComponent<HotbarHud>();
  hud.m_Player = hub;
  hud.m_Ammo = &createObject("Ammo").addComponent<Text>();
  for (int i = 0; i < 2; ++i) {
    SceneObject& slot = createObject("Slot" + std::to_string(i));
    slot.addComponent<Image>();
    createObject("Name", &slot).addComponent<Text>();
    hud.m_Slots.push_back(&slot);
  }
  engine.runFor(0.05);
  // No slot is selected in this test until SelectSlot(1) further down. The revolver comes to hand
  // by lying in the first slot, which is why slot 0 is expected to be lit.
  give("Revolver", 1, "Hotbar", 0);
  give("Wooden Bow", 1, "Hotbar", 1);
  give("Revolver Ammo", 12, "Inventory", 0);
  give("Arrow", 7, "Inventory", 1);
  engine.runFor(1.0 / 60);
  EXPECT_EQ(hud.m_Slots[0]->findChild("Name")->getComponent<Text>()->text, "左轮手枪");
  EXPECT_EQ(hud.m_Slots[0]->getComponent<Image>()->color, hud.m_SelectedColor);
  EXPECT_EQ(hud.m_Slots[1]->getComponent<Image>()->color, hud.m_SlotColor);
  EXPECT_EQ(hud.m_Ammo->text, "6 / 12") << "in the magazine / in reserve";
  // Emptying the magazine gives the reload something to do. The text is read one frame later,
  // while the reload is still running, and the change to the bow then happens in the middle of it.
  gun.Item()->SetProperty("Ammo in magazine", 0);
  gun.TryReload();
  engine.runFor(1.0 / 60);
  EXPECT_EQ(hud.m_Ammo->text, "装弹中…");
  selector.SelectSlot(1);
  engine.runFor(1.0 / 60);
  EXPECT_EQ(hud.m_Ammo->text, "箭 7");
  EXPECT_EQ(hud.m_Slots[1]->getComponent<Image>()->color, hud.m_SelectedColor);
  EXPECT_EQ(HotbarHud::AmmoText(nullptr), "") << "nothing in hand";
}

TEST_F(Slots, ThePromptSaysWhichKeyUsesWhatTheLookRestsOn) {
  auto& prompt = createObject("Prompt").addComponent<InteractionPrompt>();
  prompt.m_Player = hub;
  prompt.m_Text = &prompt.object().addComponent<Text>();
  auto& arrows = createObject("Arrows").addComponent<PickupItem>();
  arrows.m_InteractionText = "拾取 箭";
  auto& rock = createObject("Rock").addComponent<Interactable>();  // says nothing
  struct Case {
    Interactable* looked;
    bool interactive;
    const char* said;
  };
  // The order matters: each silent case has to clear or keep clear what came before, so the second
  // one proves that the first prompt does not linger. Text appears only when the hit is
  // interactive and the object has something to say; the rock fails the second condition.
  const Case cases[] = {{&arrows, true, "按E拾取 箭"}, {&arrows, false, ""}, {&rock, true, ""}, {nullptr, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    if (c.looked) {
      // The look is written straight into the player's hub, with no ray and no RaycastManager, so
      // the test covers the prompt's reading of the data and nothing before it.
      RaycastData look;
      look.HitObject = &c.looked->object();
      look.InteractableObject = c.looked;
      look.IsInteractive = c.interactive;
      hub->RaycastData.Set(look);
    } else {
      hub->RaycastData.Set(std::nullopt);
    }
    engine.runFor(1.0 / 60);
    EXPECT_EQ(prompt.m_Text->text, c.said);
  }
}

TEST_F(Slots, IconsAreTheItemsCellsOfTheStudiosPictureAndAQueueEntryShowsItsOwn) {
  auto& atlas = createObject("IconStudio").addComponent<ItemIconAtlas>();
  atlas.m_Columns = atlas.m_Rows = 6;
  // Sixths have no exact float form, so the computed cells are compared with a small tolerance.
  // The checks further down compare exactly, since both sides there come from the same CellOf
  // call.
  auto near = [](Vec4 a, Vec4 b) { return distance(Vec3{a.x, a.y, a.z}, Vec3{b.x, b.y, b.z}) + std::abs(a.w - b.w) < 1e-5f; };
  // Items are numbered from the top left, but the picture's v coordinate grows upwards. Item 7 is
  // in row 7 / 6 = 1 and column 7 % 6 = 1, so its cell starts at u = 1/6 and v = 1 - 2/6 = 4/6.
  // Index 36 is the first past the 6 by 6 grid.
  EXPECT_TRUE(near(atlas.CellOf(0), Vec4(0, 5.0f / 6, 1.0f / 6, 1.0f / 6))) << "the first item at the top left";
  EXPECT_TRUE(near(atlas.CellOf(7), Vec4(1.0f / 6, 4.0f / 6, 1.0f / 6, 1.0f / 6)));
  EXPECT_EQ(atlas.CellOf(36), Vec4()) << "beyond the grid: nothing";
  EXPECT_EQ(atlas.CellOf(-1), Vec4());
  SceneObject& icon = createObject("Icon");
  auto& picture = icon.addComponent<RawImage>();
  auto arrow = inventory->Database()->FindItemByName("Arrow");
  showItemIcon(icon, arrow.get());
  EXPECT_EQ(picture.texture, "itemIcons");
  EXPECT_EQ(picture.uvRect, atlas.CellOf(inventory->Database()->IndexOf(arrow->Id)));
  showItemIcon(icon, nullptr);
  EXPECT_EQ(picture.texture, "") << "an empty slot shows no icon";

  SceneObject& entry = createObject("Entry");
  entry.setActive(false);
  auto& element = entry.addComponent<QueueElement>();
  SceneObject& entryIcon = createObject("Icon", &entry);
  // `m_Icon` refers to an Image, while the item's cell is shown by the RawImage on the same
  // object. The entry needs both, and the check reads the RawImage.
  element.m_Icon = &entryIcon.addComponent<Image>();
  entryIcon.addComponent<RawImage>();
  auto recipe = std::make_shared<const Recipe>(Recipe{"Arrow", 2, {}});
  element.Initialize(CraftData{arrow, recipe, 1}, *inventory);
  EXPECT_EQ(entryIcon.getComponent<RawImage>()->uvRect, atlas.CellOf(inventory->Database()->IndexOf(arrow->Id)));
}

}  // namespace
}  // namespace sea
