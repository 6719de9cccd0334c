// The crafting queue and its elements: one item at a time against the
// recipe's duration with the countdown text, first in first out, refunds on
// cancel, the limit of eight, refused requests that take nothing and say
// why on the HUD; the window's category selection; the content's recipes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/data/JsonValue.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/World.h"
#include "kits/survival/World.h"
#include "platform/scenes.h"
#include "platform/ui.h"
#include "support/CaseNames.h"
#include "kits/survival/CraftingMenu.h"
#include "kits/survival/HudMessage.h"
#include "kits/survival/QueueElement.h"
#include "kits/survival/ScriptableSingleton.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// A player's inventory with wood and stone, a queue with an element
// template, and a recipe book of a 5-second arrow and an instant torch.
class Crafting : public ::testing::Test {
 protected:
  // Builds the player's inventory, the element template and the recipe book by hand, so the tests
  // depend on these amounts and not on the recipes of the content. Every test starts with 10 wood
  // and 20 stone, and the expected counts below are worked out from those two numbers.
  void SetUp() override {
    SceneObject& player = createObject("Player");
    inventory = &player.addComponent<InventoryController>();
    for (auto [name, slots] : {std::pair{"Inventory", 4}, std::pair{"Hotbar", 2}}) {
      auto& c = createObject(name, &player).addComponent<ItemContainer>();
      // AddItemToCollection picks the container by this name, so it has to match the "Inventory"
      // and "Hotbar" that give() and the tests pass in.
      c.m_Name = name;
      // Four slots and two make six in all. The test of dropped items counts on this number to
      // leave no slot free.
      c.m_SlotCount = slots;
    }
    templ = &createObject("ElementTemplate");
    // The template is switched off because it is a pattern for the queue's elements and not a
    // request of its own.
    templ->setActive(false);
    templ->addComponent<QueueElement>();
    auto made = std::make_shared<RecipeBook>();
    // One arrow costs 1 wood and 2 stone and takes 5 seconds, so the stock of 10 wood and 20 stone
    // is enough for exactly ten arrows.
    made->Recipes.push_back(std::make_shared<const Recipe>(Recipe{"Arrow", 5, {{"Wood", 1}, {"Stone", 2}}}));
    made->Recipes.push_back(std::make_shared<const Recipe>(Recipe{"Torch", 0, {{"Wood", 1}}}));
    // The material is one the item database does not know, which makes this recipe end in
    // CraftStatus::UnknownItem and not in MissingMaterials.
    made->Recipes.push_back(std::make_shared<const Recipe>(Recipe{"Bandage", 1, {{"Unobtainium", 1}}}));
    SceneObject& q = createObject("Queue");
    queue = &q.addComponent<CraftingQueue>();
    queue->m_ElementTemplate = templ;
    queue->m_Recipes = Asset<RecipeBook>("test recipes", made);
    give("Wood", 10);
    give("Stone", 20);
    // Lets a few frames pass before a test makes its first request.
    engine.runFor(0.05);
  }
  // The helper has to return void because ASSERT_TRUE leaves the function with a plain return. A
  // failure here ends the helper but not the test that called it, so the counts checked later
  // would fail as well.
  void give(const std::string& name, int amount) {
    int added = 0;
    ASSERT_TRUE(inventory->AddItemToCollection(name, amount, "Inventory", added));
  }
  int count(const std::string& name) { return inventory->GetItemCount(name); }

  testing::TestEngine engine{SEA_CONTENT_DIR};
  InventoryController* inventory = nullptr;
  SceneObject* templ = nullptr;
  CraftingQueue* queue = nullptr;
};

// Follows a request for three arrows frame by frame and collects every different countdown text,
// then compares the whole sequence. This covers the order of the texts and the moment at which the
// remaining count drops, not just the final result.
TEST_F(Crafting, MakesOneItemAtATimeWithTheCountdown) {
  // The template gets its text and bar before anything is queued.
  createObject("Text", templ).addComponent<Text>();
  createObject("Bar", templ).addComponent<Image>();
  auto& proto = *templ->getComponent<QueueElement>();
  // The indexes follow the order in which the children were created: the text is child 0 and the
  // bar is child 1.
  proto.m_RemainedTime = templ->child(0)->getComponent<Text>();
  proto.m_ProgressBar = templ->child(1)->getComponent<Image>();

  ASSERT_EQ(queue->TryCraft("Arrow", 3), CraftStatus::Queued);
  // Three arrows cost 3 wood and 6 stone, so 10 becomes 7 and 20 becomes 14 before the first arrow
  // is made.
  EXPECT_EQ(count("Wood"), 7) << "the whole request is paid at once";
  EXPECT_EQ(count("Stone"), 14);
  QueueElement& e = *queue->Elements().front();
  // The label and bar are held as Ref because the element is removed when its last item is done. A
  // Ref then tests false, which a plain pointer would not do, and that is how the loop below
  // notices the end.
  Ref<Text> label = e.m_RemainedTime;
  Ref<Image> bar = e.m_ProgressBar;
  ASSERT_TRUE(label && bar);
  EXPECT_EQ(label->text, "5s (x3)");
  std::vector<std::string> seen{label->text};
  float fullest = 0;
  bool completed = false;
  // The last text is set in the same frame in which the element goes, and the loop stops before it
  // could read it. Recording it from the Complete event is what puts "0s (x0)" into the list.
  e.Complete.AddListener([&] {
    completed = true;
    seen.push_back(label->text);  // set in the frame in which it goes
  });
  // Three arrows need 15 seconds. The limit of 1200 frames, 20 seconds at 60 frames a second,
  // makes a queue that hangs fail the test instead of running forever.
  for (int frame = 0; label && frame < 60 * 20; ++frame) {
    engine->frame();
    if (!label) break;
    // A text stays for many frames, so it is noted when it differs from the last one noted and
    // appears once in the list.
    if (label->text != seen.back()) seen.push_back(label->text);
    fullest = std::max(fullest, bar->fillAmount());
  }
  EXPECT_TRUE(completed);
  // Six texts for each of the three arrows. The count drops in the frame in which the time reaches
  // zero, so "0s (x2)" comes before the next arrow's "5s (x2)".
  const std::vector<std::string> expected{"5s (x3)", "4s (x3)", "3s (x3)", "2s (x3)", "1s (x3)", "0s (x2)",
                                          "5s (x2)", "4s (x2)", "3s (x2)", "2s (x2)", "1s (x2)", "0s (x1)",
                                          "5s (x1)", "4s (x1)", "3s (x1)", "2s (x1)", "1s (x1)", "0s (x0)"};
  EXPECT_EQ(seen, expected);
  EXPECT_GT(fullest, 0.95f);
  EXPECT_EQ(count("Arrow"), 3);
  EXPECT_TRUE(queue->Elements().empty());
}

TEST_F(Crafting, RunsTheQueueFirstInFirstOutAndAnInstantRecipeInOneFrame) {
  ASSERT_EQ(queue->TryCraft("Arrow", 1), CraftStatus::Queued);
  ASSERT_EQ(queue->TryCraft("Torch", 2), CraftStatus::Queued);
  // This is a copy of the list, so the indexes stay fixed. The pointers are used just before any
  // time passes, as finished elements are removed.
  std::vector<QueueElement*> order = queue->Elements();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_TRUE(order[0]->IsCrafting());
  EXPECT_FALSE(order[1]->IsCrafting()) << "waits for the arrow";
  // The list runs from oldest to newest, while the objects in the scene are ordered the other way
  // round: the second request is last in the list but first among its siblings.
  EXPECT_EQ(order[1]->object().transform().siblingIndex(), 0) << "the newest is put first";
  // After 4.5 of the arrow's 5 seconds the torches must still wait, although they need no time
  // themselves. Another 0.6 seconds brings the total to 5.1 and finishes the arrow.
  engine.runFor(4.5);
  EXPECT_EQ(count("Torch"), 0);
  engine.runFor(0.6);
  EXPECT_EQ(count("Arrow"), 1);
  engine.runFor(0.05);
  EXPECT_EQ(count("Torch"), 2) << "a zero-second recipe takes one frame";
}

// One way of cancelling a request for three arrows. As an arrow costs one wood, arrowsAfter and
// woodBack add up to 3 in every case: what was not finished is paid back in full, including the
// item in progress.
struct CancelCase {
  const char* when;
  double wait;       // seconds after queueing (an arrow of 5 s, three of them)
  bool waiting;      // cancel the second element, which waits behind another
  bool twice;        // press cancel a second time in the same frame
  int arrowsAfter;   // of the cancelled request
  int woodBack;      // of the 3 paid
};
// Googletest finds this overload through the namespace of the type, so it has to stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.when; }

class CancelRefund : public Crafting, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelRefund, GivesBackTheUnfinishedItemsMaterials) {
  const CancelCase& c = GetParam();
  if (c.waiting) {
    // The torch takes the front place so that the arrows have to wait. The wait of this case is 0
    // because an instant recipe would be gone after a frame and the arrows would be running.
    ASSERT_EQ(queue->TryCraft("Torch", 1), CraftStatus::Queued);
  }
  ASSERT_EQ(queue->TryCraft("Arrow", 3), CraftStatus::Queued);
  // Both counts are taken after the payment, so the differences checked further down are the
  // refund alone.
  const int woodPaid = count("Wood");
  const int stonePaid = count("Stone");
  QueueElement* element = queue->Elements().back();
  // The element is used through its pointer until it is cancelled. Whether it still exists later
  // is asked of this Ref, which may be tested after the object is gone.
  Ref<SceneObject> object = &element->object();
  engine.runFor(c.wait);
  ASSERT_TRUE(object) << "still crafting when cancelled";
  const int arrowsBefore = count("Arrow");
  element->CancelCrafting();
  // The second press comes before any frame has run. It must not refund again, so woodBack in this
  // case is the same 2 as for a single press after 6 seconds.
  if (c.twice) element->CancelCrafting();
  EXPECT_EQ(count("Wood") - woodPaid, c.woodBack);
  // An arrow takes two stones for each wood, so the stone that comes back is twice the wood.
  EXPECT_EQ(count("Stone") - stonePaid, 2 * c.woodBack);
  EXPECT_EQ(count("Arrow"), arrowsBefore);
  EXPECT_EQ(arrowsBefore, c.arrowsAfter);
  // Twelve seconds would be enough in each case for at least one more arrow, so a cancelled
  // element that kept on crafting would show up in the count.
  engine.runFor(12);
  EXPECT_FALSE(object) << "removed";
  EXPECT_EQ(count("Arrow"), c.arrowsAfter) << "nothing more is made";
  EXPECT_TRUE(queue->Elements().empty());
}

// With 5 seconds an arrow, cancelling at 6 seconds hits the second one: one is done and two are
// refunded. At 11 seconds two are done and one is refunded.
INSTANTIATE_TEST_SUITE_P(Cases, CancelRefund,
                         ::testing::Values(CancelCase{"at once", 0.1, false, false, 0, 3},
                                           CancelCase{"after one of three", 6, false, false, 1, 2},
                                           CancelCase{"after two of three", 11, false, false, 2, 1},
                                           CancelCase{"while waiting in the queue", 0, true, false, 0, 3},
                                           CancelCase{"pressed twice", 6, false, true, 1, 2}),
                         testing::NamedByPrint());

TEST_F(Crafting, ACancelledRunningElementStartsTheNext) {
  ASSERT_EQ(queue->TryCraft("Arrow", 1), CraftStatus::Queued);
  ASSERT_EQ(queue->TryCraft("Arrow", 1), CraftStatus::Queued);
  auto elements = queue->Elements();
  engine.runFor(1);
  // The next element takes over inside this call, which is why IsCrafting is checked before any
  // frame runs. It then needs its own full 5 seconds, and the 5.2 that follow yield exactly one
  // arrow.
  elements[0]->CancelCrafting();
  EXPECT_TRUE(elements[1]->IsCrafting());
  engine.runFor(5.2);
  EXPECT_EQ(count("Arrow"), 1);
}

// Eight arrows use 8 wood and 16 stone, which leaves 2 wood and 4 stone. The ninth request could
// be paid, so its refusal can come from the limit alone, and the later request can be paid too.
TEST_F(Crafting, HoldsAtMostEightElements) {
  for (int i = 0; i < 8; ++i) ASSERT_EQ(queue->TryCraft("Arrow", 1), CraftStatus::Queued) << i;
  const int wood = count("Wood");
  EXPECT_EQ(queue->TryCraft("Arrow", 1), CraftStatus::QueueFull);
  EXPECT_EQ(count("Wood"), wood) << "a refused request takes nothing";
  EXPECT_EQ(queue->Elements().size(), 8u);
  engine.runFor(5.1);
  EXPECT_EQ(queue->TryCraft("Arrow", 1), CraftStatus::Queued) << "room again once one is done";
}

// A request that must be refused, with the status it returns and the exact sentence shown to the
// player.
struct RefusalCase {
  const char* item;
  int amount;
  CraftStatus status;
  const char* said;  // on the HUD, in the player's words
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.item << " x" << c.amount; }

class Refusal : public Crafting, public ::testing::WithParamInterface<RefusalCase> {};

// Checks three outlets of the same refusal: the returned status, the sentence on the HUD and the
// status text in the log. The stock must still be the 10 wood and 20 stone of the set-up.
TEST_P(Refusal, TakesNothingAndSaysWhy) {
  const RefusalCase& c = GetParam();
  auto& hud = createObject("Message").addComponent<Text>();
  hud.object().addComponent<HudMessage>();
  // The message component gets one frame before the refusal that it has to show.
  engine->frame();
  EXPECT_EQ(queue->TryCraft(c.item, c.amount), c.status);
  EXPECT_EQ(hud.text, c.said);
  EXPECT_EQ(count("Wood"), 10);
  EXPECT_EQ(count("Stone"), 20);
  EXPECT_TRUE(queue->Elements().empty());
  EXPECT_TRUE(engine->log().contains(craftStatusText(c.status)));
}

// Eleven arrows need 11 wood and 22 stone, so both materials fall short. The sentence names just
// the wood, the first one in the recipe, with the one piece that is missing.
INSTANTIATE_TEST_SUITE_P(Cases, Refusal,
                         ::testing::Values(RefusalCase{"Arrow", 11, CraftStatus::MissingMaterials,
                                                       "无法制作 箭：缺少 木头×1"},
                                           RefusalCase{"Arrow", 0, CraftStatus::BadAmount, "无法制作 箭：数量至少为 1"},
                                           RefusalCase{"Rope", 1, CraftStatus::NoRecipe, "无法制作 绳子：没有配方"},
                                           RefusalCase{"Bandage", 1, CraftStatus::UnknownItem,
                                                       "无法制作 绷带：配方里有不认识的物品"}),
                         testing::NamedByPrint());

// Wood, stone, rope and cloth take the four inventory slots, coconuts and bottles the two of the
// hotbar. The torch costs one of ten wood, so paying for it frees no slot and the finished torch
// has to go into the world as a pickup.
TEST_F(Crafting, WhatFindsNoRoomIsDroppedNotLost) {
  // Fill every slot but one arrow stack's worth.
  give("Rope", 10);
  give("Cloth", 10);
  int added = 0;
  inventory->AddItemToCollection("Coconut", 5, "Hotbar", added);
  inventory->AddItemToCollection("Water Bottle", 3, "Hotbar", added);
  ASSERT_EQ(queue->TryCraft("Torch", 1), CraftStatus::Queued);
  engine.runFor(0.1);
  EXPECT_EQ(count("Torch"), 0);
  SceneObject* dropped = findObject("Dropped Torch");
  ASSERT_NE(dropped, nullptr);
  EXPECT_EQ(dropped->getComponent<PickupItem>()->m_Amount, 1);
}

// ---- the window's categories ----

class CategoryMenu : public ::testing::Test {
 protected:
  // Makes a category below the given row. The display name differs from the object name, so a test
  // can tell which of the two the menu shows.
  CraftingCategory& category(SceneObject& row, const char* name, Vec3 at) {
    SceneObject& o = createObject(name, &row);
    o.transform().setPosition(at);
    auto& c = o.addComponent<CraftingCategory>();
    c.m_DisplayName = std::string("名") + name;
    return c;
  }
  testing::TestEngine engine;
};

TEST_F(CategoryMenu, HighlightsTheSelectionAndPublishesOnlyChanges) {
  SceneObject& window = createObject("Window");
  // The window stays off until the menu's fields are filled in, so the menu starts with its first
  // selection and highlight already set.
  window.setActive(false);
  SceneObject& row = createObject("Row", &window);
  CraftingCategory& tools = category(row, "Tools", {10, 0, 0});
  CraftingCategory& weapons = category(row, "Weapons", {20, 0, 0});
  SceneObject& highlight = createObject("Highlight");
  // An odd scale on the original makes the later check for a scale of one meaningful: the spawned
  // copy must have been reset.
  highlight.transform().setLocalScale({3, 3, 3});
  auto& menu = window.addComponent<CraftingMenu>();
  menu.m_FirstSelected = &tools;
  menu.m_SelectionHighlight = &highlight;
  menu.m_CategoryName = &createObject("Name", &window).addComponent<Text>();
  window.setActive(true);
  int changes = 0;
  // The listener is added before the first frame, so the first selection counts as a change and
  // the count stands at 1 after the frames below.
  menu.SelectedCategory.AddChangeListener([&] { ++changes; });
  engine.runFor(0.05);
  // The test does not fill this list. The menu finds both categories itself, although they sit
  // below the row and not directly below the window.
  ASSERT_EQ(menu.m_Categories.size(), 2u);
  ASSERT_TRUE(menu.m_SpawnedBackground);
  SceneObject& shown = *menu.m_SpawnedBackground;
  EXPECT_EQ(shown.parent(), &row);
  EXPECT_EQ(shown.transform().localScale(), Vec3::one());
  EXPECT_TRUE(shown.activeSelf());
  EXPECT_EQ(shown.transform().siblingIndex(), 0);
  EXPECT_EQ(shown.transform().position(), Vec3(10, 0, 0));
  EXPECT_EQ(menu.m_CategoryName->text, "名Tools");
  EXPECT_EQ(changes, 1);

  weapons.Select();
  EXPECT_EQ(menu.SelectedCategory.Get(), Ref<CraftingCategory>(&weapons));
  EXPECT_EQ(shown.transform().position(), Vec3(20, 0, 0));
  EXPECT_EQ(changes, 2);
  // Moving the highlight away by hand separates two effects of Select: it puts the highlight back
  // each time, but publishes a change just when the category is a different one.
  shown.transform().setPosition({0, 0, 0});
  weapons.Select();
  EXPECT_EQ(shown.transform().position(), Vec3(20, 0, 0)) << "moves again";
  EXPECT_EQ(changes, 2) << "but it is no change";
}

// The category's world position is left at zero, so the offset of -80 can have reached the
// highlight through the anchored position alone.
TEST_F(CategoryMenu, OnACanvasTheHighlightTakesTheCategorysPlaceInTheLayout) {
  SceneObject& window = createObject("Window");
  window.setActive(false);
  SceneObject& row = createObject("Row", &window);
  CraftingCategory& ammo = category(row, "Ammo", {});
  ammo.object().addComponent<RectLayout>().anchoredPosition = {-80, 0};
  SceneObject& highlight = createObject("Highlight");
  highlight.addComponent<RectLayout>();
  auto& menu = window.addComponent<CraftingMenu>();
  menu.m_FirstSelected = &ammo;
  menu.m_SelectionHighlight = &highlight;
  window.setActive(true);
  engine.runFor(0.05);
  ASSERT_TRUE(menu.m_SpawnedBackground);
  EXPECT_EQ(menu.m_SpawnedBackground->getComponent<RectLayout>()->anchoredPosition, Vec2(-80, 0));
}

TEST_F(CategoryMenu, WithoutCategoriesWarnsAndSelectsNothing) {
  auto& menu = createObject("Window").addComponent<CraftingMenu>();
  engine.runFor(0.05);
  EXPECT_TRUE(engine->log().contains("No categories were found as children, this menu is useless!"));
  EXPECT_FALSE(menu.SelectedCategory.Get());
}

// ---- the content ----

TEST(Recipes, OfTheContentNameKnownItems) {
  testing::TestEngine engine(SEA_CONTENT_DIR);
  const RecipeBook* book = ScriptableSingleton<RecipeBook>::Instance();
  const ItemDatabase* items = ScriptableSingleton<ItemDatabase>::Instance();
  ASSERT_TRUE(book && items);
  for (const char* made : {"Arrow", "Torch", "Burning Log", "Bandage", "Wooden Spear"})
    EXPECT_TRUE(book->FindRecipe(made)) << made;
  // Checks the product and every material of each recipe against the item database. A name that is
  // missing there would make the recipe fail when a player tries it, as the Bandage recipe of the
  // fixture does.
  for (const auto& r : book->Recipes) {
    EXPECT_TRUE(items->FindItemByName(r->Item)) << r->Item;
    for (const RequiredItem& need : r->RequiredItems) EXPECT_TRUE(items->FindItemByName(need.Name)) << need.Name;
  }
}

// The reason is a fragment that the message must contain, so the rest of the wording may change
// without breaking the test.
struct BrokenBook {
  const char* json;
  const char* why;
};
void PrintTo(const BrokenBook& c, std::ostream* os) { *os << "refused with \"" << c.why << "\""; }
class BrokenRecipes : public ::testing::TestWithParam<BrokenBook> {};

TEST_P(BrokenRecipes, AreRefusedWithTheReason) {
  Value data = testing::jsonValue(GetParam().json);
  RecipeBook book;
  std::string why;
  EXPECT_FALSE(RecipeBook::fromData(data, book, why));
  EXPECT_NE(why.find(GetParam().why), std::string::npos) << why;
}

// Each book has one fault for its reason to name. In the last one the two arrow recipes are valid
// alone and differ in duration, but an item may have just one recipe.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenRecipes,
    ::testing::Values(BrokenBook{R"({"list": []})", "expected"},
                      BrokenBook{R"({"recipes": [{"duration": 1, "requiredItems": [{"name": "Wood", "amount": 1}]}]})",
                                 "name of the item"},
                      BrokenBook{R"({"recipes": [{"item": "Arrow", "duration": -1, "requiredItems": []}]})",
                                 "duration"},
                      BrokenBook{R"({"recipes": [{"item": "Arrow", "duration": 1, "requiredItems": [{"name": "Wood", "amount": 0}]}]})",
                                 "amount"},
                      BrokenBook{R"({"recipes": [{"item": "Arrow", "duration": 1, "requiredItems": [{"name": "Wood", "amount": 1}]},
                                                 {"item": "Arrow", "duration": 2, "requiredItems": [{"name": "Wood", "amount": 1}]}]})",
                                 "second recipe"}),
    testing::NamedByPrint());

}  // namespace
}  // namespace sea
