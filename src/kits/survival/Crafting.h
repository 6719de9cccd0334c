// The survival kit's crafting: the recipes (content/recipes.json), one
// crafting request, the crafting queue that turns requests into queue
// elements (survival/QueueElement.h), the window's category buttons and its
// recipe list.
//
// content/recipes.json: {"recipes": [{"item", "duration", "requiredItems":
// [{"name", "amount"}]}]}. `item` names the item made (content/items.json),
// unique; `duration` is whole seconds of game time per item, 0 or more;
// every required amount (per item made) is at least 1.
//
// What a caller may rely on: the queue checks a request before anything is
// paid (a recipe for the item, every named item in the item database, room
// in the queue, the materials in the inventory), so a refused request takes
// nothing; at most m_MaxElements elements wait or run, first in first out,
// one at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/audio.h"
#include "kits/survival/Items.h"
#include "platform/script.h"
#include "platform/ui.h"

namespace sea {

class QueueElement;  // survival/QueueElement.h
class CraftingMenu;  // survival/CraftingMenu.h

struct RequiredItem {
  std::string Name;
  int Amount = 1;
};

struct Recipe {
  std::string Item;
  int Duration = 0;
  std::vector<RequiredItem> RequiredItems;
};

struct RecipeBook {
  static constexpr const char* kDataFile = "recipes";
  static constexpr const char* kTypeName = "RecipeBook";
  std::vector<std::shared_ptr<const Recipe>> Recipes;
  std::shared_ptr<const Recipe> FindRecipe(const std::string& item) const;
  static bool fromData(const Value& data, RecipeBook& out, std::string& why);
};

// What to make and how many.
struct CraftData {
  std::shared_ptr<const ItemData> Item;
  std::shared_ptr<const Recipe> RecipeData;
  int Amount = 1;
};

// Puts `amount` of an item into the inventory's "Inventory" container, then
// its "Hotbar"; what finds no room is dropped as a pick-up at the inventory's
// feet, so nothing made or given back is lost. Answers how many went in.
int giveToInventory(InventoryController& inventory, const std::shared_ptr<const ItemData>& item, int amount);

enum class CraftStatus { Queued, BadAmount, NoRecipe, UnknownItem, NoInventory, QueueFull, MissingMaterials };
const char* craftStatusText(CraftStatus s);

// The crafting queue under the window: clones m_ElementTemplate for every
// accepted request, first among the elements' siblings, and runs them in
// the order they came.
class CraftingQueue : public Script {
 public:
  Ref<SceneObject> m_ElementTemplate;     // carries a QueueElement
  Ref<Transform> m_ElementsRoot;          // unset: this object
  Ref<InventoryController> m_Inventory;   // unset: the first one in the scene
  Asset<RecipeBook> m_Recipes;            // unset: the content's recipes
  int m_MaxElements = 8;
  int m_CraftAmount = 1;                  // the amount the window's buttons ask for
  AudioClipPtr m_CompleteSound;           // heard as each craft is done

  // Reads the recipes, so that a broken recipe table is reported when the
  // level starts, not at the first craft.
  void onStart() override;
  // Checks and queues a request; anything but Queued is logged, said on the
  // HUD (what is missing) and takes nothing.
  CraftStatus TryCraft(const std::string& itemName, int amount);
  // The window's recipe buttons: TryCraft with m_CraftAmount.
  void Craft(std::string itemName);
  void SetCraftAmount(int amount);
  // Elements waiting or running, the running one first.
  std::vector<QueueElement*> Elements() const;
  const RecipeBook* Recipes();
  InventoryController* Inventory();

  static void describe(TypeInfo<CraftingQueue>& t);

 private:
  // What the HUD says of a refusal, in the player's words.
  std::string refusalText(CraftStatus s, const std::string& itemName, int amount);
  void On_Cancel(QueueElement& element);
  void On_Complete(QueueElement& element);
  void startFirstWaiting();
  void restack();
  std::vector<Ref<QueueElement>> elements_;  // in order of arrival
  Ref<QueueElement> running_;
};

// One category button of the crafting window: a Button on the same object
// calls Select, which sends Selected.
class CraftingCategory : public Script {
 public:
  std::string m_DisplayName;
  std::vector<std::string> m_Categories;  // item categories it shows
  Message<CraftingCategory&> Selected;

  bool Shows(const std::string& itemCategory) const;
  void Select() { Selected.Send(*this); }
  static void describe(TypeInfo<CraftingCategory>& t);
};

// One recipe's button in the recipe list; its Button's click list asks the
// queue to craft m_ItemName.
class RecipeButton : public Script {
 public:
  std::string m_ItemName;
  static void describe(TypeInfo<RecipeButton>& t);
};

// Shows the recipe buttons among its children whose item belongs to the
// menu's selected category, and hides the rest.
class RecipeList : public Script {
 public:
  Ref<CraftingMenu> m_Menu;
  Ref<CraftingQueue> m_Queue;  // for the recipes and the item database

  void onStart() override;
  void Refresh();
  static void describe(TypeInfo<RecipeList>& t);
};

// Opens and closes the crafting window (its buttons; the inventory window
// opens it beside itself, survival/InventoryWindow.h).
class CraftingWindowToggle : public Script {
 public:
  Ref<SceneObject> m_Window;
  void Toggle();
  static void describe(TypeInfo<CraftingWindowToggle>& t);
};

}  // namespace sea
