// Recipes, the crafting queue, the window's category buttons, recipe list
// and toggle (see kits/survival/Crafting.h).
#include <algorithm>
#include <set>

#include "kits/survival/Crafting.h"
#include "kits/survival/World.h"
#include "platform/physics.h"
#include "platform/scenes.h"
#include "platform/ui_layout.h"
#include "kits/survival/CraftingMenu.h"
#include "kits/survival/HudMessage.h"
#include "kits/survival/QueueElement.h"
#include "kits/survival/ScriptableSingleton.h"

namespace sea {

// ---- recipes ----

namespace {

// Accepts whole numbers from `least` to 1,000,000. The range is checked before the value is
// narrowed to int, a missing key arrives as null and is refused, and `out` is written only on
// success.
bool readCount(const Value* v, int least, int& out) {
  if (!v || !v->isInt() || v->asInt() < least || v->asInt() > 1'000'000) return false;
  out = int(v->asInt());
  return true;
}

// Fills `out` as it reads, so after a false return it may be half filled and must be discarded, as
// fromData does.
bool readRecipe(const Value& v, Recipe& out, std::string& why) {
  const Value* item = v.find("item");
  const Value* needs = v.find("requiredItems");
  if (!item || !item->isString() || item->asString().empty()) {
    why = "a recipe needs the name of the item it makes";
    return false;
  }
  // Stored before the other checks because their messages name the item.
  out.Item = item->asString();
  if (!readCount(v.find("duration"), 0, out.Duration)) {
    why = "'" + out.Item + "': the duration is whole seconds, 0 or more";
    return false;
  }
  if (!needs || !needs->isList() || needs->asList().empty()) {
    why = "'" + out.Item + "': a recipe needs a list of required items";
    return false;
  }
  for (const Value& n : needs->asList()) {
    RequiredItem need;
    const Value* name = n.find("name");
    if (!name || !name->isString() || name->asString().empty() || !readCount(n.find("amount"), 1, need.Amount)) {
      why = "'" + out.Item + "': every required item has a name and an amount of at least 1";
      return false;
    }
    need.Name = name->asString();
    out.RequiredItems.push_back(std::move(need));
  }
  return true;
}

}  // namespace

// Stops at the first bad recipe and explains it in `why`. `out` may by then hold the recipes read
// before it, so use it only after true.
bool RecipeBook::fromData(const Value& data, RecipeBook& out, std::string& why) {
  const Value* recipes = data.isObject() ? data.find("recipes") : nullptr;
  if (!recipes || !recipes->isList()) {
    why = "expected {\"recipes\": [...]}";
    return false;
  }
  std::set<std::string> made;
  for (size_t i = 0; i < recipes->asList().size(); ++i) {
    Recipe recipe;
    const Value& v = recipes->asList()[i];
    std::string where = "/recipes/" + std::to_string(i);
    if (!v.isObject() || !readRecipe(v, recipe, why)) {
      // The right side is built from the old `why` before it is replaced, which puts the place in
      // front of the reason. The index counts from 0, so the third recipe gives "/recipes/2: ...".
      why = where + ": " + (v.isObject() ? why : "a recipe is an object");
      return false;
    }
    // FindRecipe answers with the first match, so a second recipe for the same item could never be
    // reached; it is refused instead.
    if (!made.insert(recipe.Item).second) {
      why = where + ": a second recipe for '" + recipe.Item + "'";
      return false;
    }
    out.Recipes.push_back(std::make_shared<const Recipe>(std::move(recipe)));
  }
  return true;
}

// The shared pointer lets a queued request hold on to its recipe. Null means that no recipe makes
// the item.
std::shared_ptr<const Recipe> RecipeBook::FindRecipe(const std::string& item) const {
  for (const auto& r : Recipes)
    if (r->Item == item) return r;
  return nullptr;
}

// ---- giving items ----

int giveToInventory(InventoryController& inventory, const std::shared_ptr<const ItemData>& item, int amount) {
  int given = 0;
  // The order is the order of preference: the hotbar is offered only what the first container did
  // not take.
  for (const char* name : {"Inventory", "Hotbar"}) {
    ItemContainer* container = inventory.GetContainerWithName(name);
    if (!container || given >= amount) continue;
    int added = 0;
    // `added` tells how many fitted, which may be fewer than asked. Of 10, if 6 go into the first
    // container and 3 into the second, `given` is 9 and the last one is dropped below.
    container->TryAddItem(item, amount - given, added);
    given += added;
  }
  if (given < amount) {
    Transform& at = inventory.transform().root();
    SceneObject& drop = createObject("Dropped " + item->Name);
    // One unit ahead of the root object and a little above its position.
    drop.transform().setPosition(at.position() + at.forward() + Vec3{0, 0.3f, 0});
    drop.addComponent<BoxCollider>().size = Vec3{0.4f, 0.4f, 0.4f};
    auto& pickup = drop.addComponent<PickupItem>();
    pickup.m_ItemName = item->Name;
    pickup.m_Amount = amount - given;
    pickup.m_InteractionText = "拾取 " + item->DisplayName;
    logWarning("[Crafting] - No room for " + std::to_string(amount - given) + " '" + item->Name +
               "'; dropped beside the player");
  }
  // Dropped items are not counted, so a result below `amount` means that a pick-up was made.
  return given;
}

// ---- the queue ----

const char* craftStatusText(CraftStatus s) {
  // With no default case, compilers can warn when a new status lacks its text. The "?" is reached
  // only by a value outside the enum.
  switch (s) {
    case CraftStatus::Queued: return "queued";
    case CraftStatus::BadAmount: return "the amount must be at least 1";
    case CraftStatus::NoRecipe: return "there is no recipe for it";
    case CraftStatus::UnknownItem: return "its recipe names an item the item database lacks";
    case CraftStatus::NoInventory: return "there is no inventory to craft from";
    case CraftStatus::QueueFull: return "the crafting queue is full";
    case CraftStatus::MissingMaterials: return "the materials are missing";
  }
  return "?";
}

void CraftingQueue::onStart() { Recipes(); }

// Runs after a refusal at any stage, so the inventory, the database or the item may be absent. The
// raw item name then stands in for the display name.
std::string CraftingQueue::refusalText(CraftStatus s, const std::string& itemName, int amount) {
  const ItemDatabase* db = Inventory() ? Inventory()->Database() : nullptr;
  auto item = db ? db->FindItemByName(itemName) : nullptr;
  const std::string shown = item ? item->DisplayName : itemName;
  switch (s) {
    // TryCraft gives this status only after it has found the inventory, the database and every
    // item, so they are used here without a test.
    case CraftStatus::MissingMaterials: {
      // The first material short, and by how much: "无法制作 箭：缺少 石头×1".
      const RecipeBook* book = Recipes();
      auto recipe = book ? book->FindRecipe(itemName) : nullptr;
      // The empty vector serves when there is no recipe. Either way the loop runs over a
      // temporary, which the range-for keeps alive until it ends.
      for (const RequiredItem& need : recipe ? recipe->RequiredItems : std::vector<RequiredItem>{}) {
        // Amounts are per item made: needing 2 each for 3 items with 5 in hand gives 2 * 3 - 5 = 1
        // lacking.
        const int lacking = need.Amount * amount - Inventory()->GetItemCount(need.Name);
        auto needed = db->FindItemByName(need.Name);
        if (lacking > 0)
          return "无法制作 " + shown + "：缺少 " + (needed ? needed->DisplayName : need.Name) + "×" +
                 std::to_string(lacking);
      }
      return "无法制作 " + shown + "：材料不够";
    }
    case CraftStatus::QueueFull: return "无法制作 " + shown + "：制作队列已满";
    case CraftStatus::NoRecipe: return "无法制作 " + shown + "：没有配方";
    case CraftStatus::UnknownItem: return "无法制作 " + shown + "：配方里有不认识的物品";
    case CraftStatus::NoInventory: return "无法制作 " + shown + "：没有背包";
    case CraftStatus::BadAmount: return "无法制作 " + shown + "：数量至少为 1";
    // Not a refusal, so the text is empty.
    case CraftStatus::Queued: break;
  }
  return {};
}

// A book set on this component wins over the shared one. The result may be null, and callers test
// for it.
const RecipeBook* CraftingQueue::Recipes() {
  if (m_Recipes) return m_Recipes.get();
  return ScriptableSingleton<RecipeBook>::Instance();
}

// Looked up on first need and then kept; while none is found, each call searches again.
InventoryController* CraftingQueue::Inventory() {
  if (!m_Inventory) m_Inventory = findFirst<InventoryController>(true);
  return m_Inventory.get();
}

// Empty references are skipped, so an element that is gone takes up no room in the m_MaxElements
// check.
std::vector<QueueElement*> CraftingQueue::Elements() const {
  std::vector<QueueElement*> out;
  for (const auto& e : elements_)
    if (e) out.push_back(e.get());
  return out;
}

CraftStatus CraftingQueue::TryCraft(const std::string& itemName, int amount) {
  // Logs the refusal, shows it to the player and hands the status back, so each check below can
  // refuse in one statement.
  auto refuse = [&](CraftStatus s) {
    logWarning("[CraftingQueue] - Cannot craft " + std::to_string(amount) + " '" + itemName + "': " +
               craftStatusText(s));
    HudMessage::Show(refusalText(s, itemName, amount));
    return s;
  };
  // The order of the checks matters: each relies on what the earlier ones found, and the first to
  // fail decides which message the player sees.
  if (amount < 1) return refuse(CraftStatus::BadAmount);
  const RecipeBook* book = Recipes();
  auto recipe = book ? book->FindRecipe(itemName) : nullptr;
  if (!recipe) return refuse(CraftStatus::NoRecipe);
  InventoryController* inventory = Inventory();
  if (!inventory) return refuse(CraftStatus::NoInventory);
  const ItemDatabase* db = inventory->Database();
  auto item = db ? db->FindItemByName(itemName) : nullptr;
  bool known = bool(item);
  // Without a database `item` is null and `known` starts false, so the short circuit keeps `db`
  // from being dereferenced.
  for (const RequiredItem& need : recipe->RequiredItems) known = known && db->FindItemByName(need.Name);
  if (!known) return refuse(CraftStatus::UnknownItem);
  if (int(Elements().size()) >= m_MaxElements) return refuse(CraftStatus::QueueFull);
  // This only counts. Nothing is taken from the inventory here; it is handed to the element in
  // Initialize.
  for (const RequiredItem& need : recipe->RequiredItems)
    if (inventory->GetItemCount(need.Name) < need.Amount * amount) return refuse(CraftStatus::MissingMaterials);

  Transform& root = m_ElementsRoot ? *m_ElementsRoot : transform();
  SceneObject& made = instantiate(*m_ElementTemplate, &root.object());
  // The template may be switched off in the scene, and its clone must show.
  made.setActive(true);
  made.transform().setAsFirstSibling();
  auto* element = made.getComponent<QueueElement>();
  // Tested before anything is added to elements_, so a clone that cannot craft never enters the
  // queue.
  if (!element) {
    logError(Component::describe() + ": the element template carries no QueueElement");
    destroy(made);
    return CraftStatus::NoRecipe;
  }
  element->Initialize(CraftData{item, recipe, amount}, *inventory);
  // The listeners are in place before the element can be started, so even a craft of duration 0 is
  // heard when it ends. The token guards against an element that outlives the queue.
  element->Cancel.AddListener([this, token = lifeToken()](QueueElement& e) {
    if (!token.expired()) On_Cancel(e);
  });
  // Complete passes no argument, so the listener carries its own reference to the element and
  // tests it before use.
  element->Complete.AddListener([this, token = lifeToken(), e = Ref<QueueElement>(element)] {
    if (!token.expired() && e) On_Complete(*e);
  });
  elements_.push_back(element);
  restack();
  // With one already running, the new element waits until On_Complete or On_Cancel brings its
  // turn.
  if (!running_) startFirstWaiting();
  return CraftStatus::Queued;
}

void CraftingQueue::restack() {
  // The newest on top, the running one at the bottom.
  float y = 0;
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
    if (*it)
      if (auto* rect = (*it)->getComponent<RectLayout>()) {
        // Anchors and pivot all sit at the top centre, so `y` is the offset from the parent's top
        // edge.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {0, y};
        // Each step down is the element's height plus a gap of 6: with heights of 40 the places
        // are 0, -46 and -92.
        y -= rect->sizeDelta.y + 6;
      }
}

// Sweeps out elements that are gone or over, then starts the oldest one left. New ones are
// appended, so the front is the earliest request.
void CraftingQueue::startFirstWaiting() {
  std::erase_if(elements_, [](const Ref<QueueElement>& e) { return !e || e->IsOver(); });
  restack();
  // Cleared before the return below, so that with an empty queue TryCraft sees nothing running and
  // starts the next request at once.
  running_ = nullptr;
  if (elements_.empty()) return;
  running_ = elements_.front();
  running_->StartCrafting();
}

void CraftingQueue::On_Cancel(QueueElement& element) {
  // Only the loss of the running element calls for a new start. Cancelling a waiting one just
  // closes the gap, and the running one carries on.
  bool wasRunning = running_ == &element;
  std::erase_if(elements_, [&](const Ref<QueueElement>& e) { return e == &element; });
  restack();
  if (wasRunning) startFirstWaiting();
}

void CraftingQueue::On_Complete(QueueElement& element) {
  if (m_CompleteSound) AudioSource::playClip(m_CompleteSound);
  std::erase_if(elements_, [&](const Ref<QueueElement>& e) { return e == &element; });
  // No restack is needed before this, as startFirstWaiting does it.
  startFirstWaiting();
}

// The status can be dropped because TryCraft has already logged and shown a refusal.
void CraftingQueue::Craft(std::string itemName) { TryCraft(itemName, m_CraftAmount); }

// Held within 1 to 99: 0 becomes 1 and 150 becomes 99. The limit applies to the buttons' amount,
// not to a direct TryCraft.
void CraftingQueue::SetCraftAmount(int amount) { m_CraftAmount = std::clamp(amount, 1, 99); }

void CraftingQueue::describe(TypeInfo<CraftingQueue>& t) {
  t.field("m_ElementTemplate", &CraftingQueue::m_ElementTemplate);
  t.field("m_ElementsRoot", &CraftingQueue::m_ElementsRoot);
  t.field("m_Inventory", &CraftingQueue::m_Inventory);
  t.field("m_Recipes", &CraftingQueue::m_Recipes);
  t.field("m_MaxElements", &CraftingQueue::m_MaxElements);
  t.field("m_CraftAmount", &CraftingQueue::m_CraftAmount);
  t.field("m_CompleteSound", &CraftingQueue::m_CompleteSound);
  t.op("Craft", &CraftingQueue::Craft);
  t.op("SetCraftAmount", &CraftingQueue::SetCraftAmount);
}

// ---- the window ----

bool CraftingCategory::Shows(const std::string& itemCategory) const {
  // Names must match exactly, and a category with an empty list shows nothing.
  return std::find(m_Categories.begin(), m_Categories.end(), itemCategory) != m_Categories.end();
}

void CraftingCategory::describe(TypeInfo<CraftingCategory>& t) {
  t.field("m_DisplayName", &CraftingCategory::m_DisplayName);
  t.field("m_Categories", &CraftingCategory::m_Categories);
  t.op("Select", &CraftingCategory::Select);
}

void RecipeButton::describe(TypeInfo<RecipeButton>& t) { t.field("m_ItemName", &RecipeButton::m_ItemName); }

// The listener hears only later changes, so the direct Refresh covers a category chosen before
// this ran. m_Menu must be set.
void RecipeList::onStart() {
  m_Menu->SelectedCategory.AddChangeListener([this, token = lifeToken()] {
    if (!token.expired()) Refresh();
  });
  Refresh();
}

// Without a selected category, a queue, an inventory or a database every button is hidden, as is a
// button whose item the database does not know.
void RecipeList::Refresh() {
  CraftingCategory* selected = m_Menu->SelectedCategory.Get().get();
  InventoryController* inventory = m_Queue ? m_Queue->Inventory() : nullptr;
  const ItemDatabase* db = inventory ? inventory->Database() : nullptr;
  // The search includes inactive children; without them a button once hidden could never be shown
  // again.
  for (RecipeButton* b : object().getComponentsInChildren<RecipeButton>(true)) {
    auto item = db ? db->FindItemByName(b->m_ItemName) : nullptr;
    b->object().setActive(selected && item && selected->Shows(item->Category));
  }
}

void RecipeList::describe(TypeInfo<RecipeList>& t) {
  t.field("m_Menu", &RecipeList::m_Menu);
  t.field("m_Queue", &RecipeList::m_Queue);
  t.op("Refresh", &RecipeList::Refresh);
}

// Flips the window's own flag, so under a switched-off parent the flag changes but the window
// stays unseen. m_Window must be set.
void CraftingWindowToggle::Toggle() { m_Window->setActive(!m_Window->activeSelf()); }

void CraftingWindowToggle::describe(TypeInfo<CraftingWindowToggle>& t) {
  t.field("m_Window", &CraftingWindowToggle::m_Window);
  t.op("Toggle", &CraftingWindowToggle::Toggle);
}

SEA_REGISTER(CraftingQueue);
SEA_REGISTER(CraftingCategory);
SEA_REGISTER(RecipeButton);
SEA_REGISTER(RecipeList);
SEA_REGISTER(CraftingWindowToggle);

}  // namespace sea
