// The item database, item instances, item containers and the player's
// inventory controller (see kits/survival/Items.h).
#include <algorithm>
#include <set>

#include "kits/survival/Items.h"
#include "platform/member_codec.h"
#include "kits/survival/ItemHolder.h"
#include "kits/survival/PlayerEventHandler.h"
#include "kits/survival/ScriptableSingleton.h"

namespace sea {

namespace {

// Reads the item table into shared, immutable definitions and lets the inventory controller add,
// count and remove items by name across the containers found below its object. A name becomes a
// definition through the database, then a container spreads the amount over its holders, which own
// the stacks. Each instance has its own count and property values and sends a message when one is
// set. Changes in equipment holders travel back up as EquipmentChanged, and a death in the
// player's hub empties all containers.
const ItemProperty* findIn(const std::vector<ItemProperty>& list, const std::string& name) {
  for (const auto& p : list)
    if (p.Name == name) return &p;
  return nullptr;
}

// Ties the keys of a table entry to the fields they fill; a new field of ItemData needs a line
// here to be read from the table.
struct ItemDataCodec : MemberCodec<ItemData, ItemDataCodec> {
  static constexpr const char* kName = "item";
  static auto members() {
    return std::tuple{member("id", &ItemData::Id), member("name", &ItemData::Name),
                      member("displayName", &ItemData::DisplayName), member("category", &ItemData::Category),
                      member("stackSize", &ItemData::StackSize), member("properties", &ItemData::Properties),
                      member("worldScripts", &ItemData::WorldScripts)};
  }
};

}  // namespace

bool FieldCodec<ItemProperty>::read(const Value& v, ItemProperty& out, RefResolver&, std::string& why) {
  const Value* name = v.isObject() ? v.find("name") : nullptr;
  const Value* value = v.isObject() ? v.find("value") : nullptr;
  // The size limit turns away extra keys: two members when a value was found, otherwise one. A
  // misspelt "value" is thus an error and not a silent 0. The size is read only once name was
  // found, so v is an object by then.
  if (!name || !name->isString() || (value && !value->isNumber()) || v.asObject().size() > (value ? 2u : 1u)) {
    why = "expected an item property {\"name\": text, \"value\": number}";
    return false;
  }
  out = {name->asString(), value ? float(value->asNumber()) : 0.0f};
  return true;
}

bool FieldCodec<WorldScript>::read(const Value& v, WorldScript& out, RefResolver& r, std::string& why) {
  const Value* type = v.isObject() ? v.find("type") : nullptr;
  if (!type || !type->isString()) {
    why = "expected a world script {\"type\": name, \"fields\": {...}}";
    return false;
  }
  const TypeDesc* desc = findType(type->asString());
  // Only registered script types pass, so a wrong type name shows when the table is read.
  if (!desc || !desc->isScript()) {
    why = "unknown script type '" + type->asString() + "'";
    return false;
  }
  const Value* fields = v.find("fields");
  if (fields && !fields->isObject()) return codec_detail::wrongKind(*fields, "object of fields", why);
  if (fields)
    for (const auto& [name, value] : fields->asObject()) {
      const FieldDesc* f = desc->field(name);
      if (!f) {
        why = type->asString() + " has no field '" + name + "'";
        return false;
      }
      // The value is only checked against the field's type; what is stored below is the raw data.
      if (!f->check(value, r, why)) {
        why = name + ": " + why;
        return false;
      }
    }
  // Without fields a null Value is stored, which write leaves out again.
  out = {type->asString(), fields ? *fields : Value()};
  return true;
}

Value FieldCodec<WorldScript>::write(const WorldScript& w) {
  Value out;
  out.set("type", w.Type);
  if (!w.Fields.isNull()) out.set("fields", w.Fields);
  return out;
}

Value FieldCodec<ItemProperty>::write(const ItemProperty& p) {
  Value out;
  out.set("name", p.Name);
  out.set("value", double(p.Value));
  return out;
}

const ItemProperty* ItemData::FindProperty(const std::string& name) const { return findIn(Properties, name); }

// Items are appended as they pass, so after a failure out still holds the entries before the bad
// one; its content counts as complete only when this returns true.
bool ItemDatabase::fromData(const Value& data, ItemDatabase& out, std::string& why) {
  const Value* items = data.isObject() ? data.find("items") : nullptr;
  if (!items || !items->isList()) {
    why = "expected {\"items\": [...]}";
    return false;
  }
  std::set<std::string> names;
  std::set<int> ids;
  NoReferences none;
  for (size_t i = 0; i < items->asList().size(); ++i) {
    ItemData item;
    // An error in the third entry starts with "/items/2", ahead of the codec's own reason.
    std::string where = "/items/" + std::to_string(i);
    if (!ItemDataCodec::read(items->asList()[i], item, none, why)) {
      why = where + ": " + why;
      return false;
    }
    // insert both records the name or id and tells, by second being false, that it was there
    // already. This must come before the item is moved from below.
    if (item.Name.empty() || !names.insert(item.Name).second || !ids.insert(item.Id).second || item.StackSize < 1) {
      why = where + ": an item needs a unique name and id and a stack size of at least 1 ('" + item.Name + "')";
      return false;
    }
    out.Items.push_back(std::make_shared<const ItemData>(std::move(item)));
  }
  return true;
}

std::shared_ptr<const ItemData> ItemDatabase::FindItemByName(const std::string& name) const {
  for (const auto& item : Items)
    if (item->Name == name) return item;
  return nullptr;
}

// Gives the position in the table, not the id; the icon grid relies on this order, so reordering
// the items changes which cell each one shows.
int ItemDatabase::IndexOf(int id) const {
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i]->Id == id) return int(i);
  return -1;
}

// The values are the instance's own copy, so setting a property on one gun leaves the shared
// definition and other guns alone.
ItemInstance::ItemInstance(std::shared_ptr<const ItemData> data, std::vector<ItemProperty> propertyValues)
    : data_(std::move(data)), properties_(std::move(propertyValues)) {}

// Neither clamps the count nor skips an unchanged one: callers keep it between 0 and the stack
// size, and listeners hear of each call.
void ItemInstance::SetCurrentInStack(int count) {
  count_ = count;
  StackChanged.Send();
}

const ItemProperty* ItemInstance::FindProperty(const std::string& name) const { return findIn(properties_, name); }

// Changes existing properties only; an unknown name returns false and sends nothing.
bool ItemInstance::SetProperty(const std::string& name, float value) {
  for (auto& p : properties_)
    if (p.Name == name) {
      p.Value = value;
      PropertyChanged.Send(p);
      return true;
    }
  return false;
}

// ---- containers ----

ItemContainer::ItemContainer() = default;
ItemContainer::~ItemContainer() = default;

// Holders are made on first use and up to m_SlotCount; a negative count gives none. The list grows
// but never shrinks, and existing holders stay the same objects, so listeners attached to them
// remain valid.
const std::vector<std::shared_ptr<ItemHolder>>& ItemContainer::Slots() {
  while (int(slots_.size()) < std::max(m_SlotCount, 0)) slots_.push_back(std::make_shared<ItemHolder>());
  return slots_;
}

bool ItemContainer::TryAddItem(const std::shared_ptr<const ItemData>& item, int amount, int& added) {
  added = 0;
  if (!item || amount <= 0) return false;
  if (!Accepts(*item)) return false;
  // The first pass tops up stacks of the same item, the second fills empty slots, so no new stack
  // starts while an old one has room. With a stack size of 10 and slots holding 7, nothing and 4,
  // adding 12 puts 3 and 6 in the first pass and the last 3 in the empty slot.
  for (int pass = 0; pass < 2 && added < amount; ++pass)
    for (const auto& holder : Slots()) {
      if (added >= amount) break;
      const bool sameKind = holder->HasItem() && holder->CurrentItem()->Id() == item->Id;
      if (pass == 0 ? !sameKind : holder->HasItem()) continue;
      int put = 0;
      holder->TryAddItem(item, amount - added, put);
      added += put;
    }
  // True also when only part fitted; callers compare added with amount to learn of a rest.
  return added > 0;
}

int ItemContainer::CountItems(const std::string& name) {
  int total = 0;
  for (const auto& holder : Slots())
    if (holder->HasItem() && holder->CurrentItem()->Name() == name) total += holder->CurrentItem()->CurrentInStack();
  return total;
}

int ItemContainer::RemoveItems(const std::string& name, int amount) {
  int taken = 0;
  for (const auto& holder : Slots()) {
    if (taken >= amount) break;
    if (!holder->HasItem() || holder->CurrentItem()->Name() != name) continue;
    int removed = 0;
    // Taking 5 from stacks of 3 and 4 empties the first holder and leaves 2 in the second.
    holder->RemoveFromStack(amount - taken, removed);
    taken += removed;
  }
  return taken;
}

bool ItemContainer::Accepts(const ItemData& item) const {
  // A container without a required category takes everything.
  return m_RequiredCategory.empty() || item.Category == m_RequiredCategory;
}

void ItemContainer::Clear() {
  // Empty holders are skipped because SetItem sends Updated even when nothing changes.
  for (const auto& holder : Slots())
    if (holder->HasItem()) holder->SetItem(nullptr);
}

void ItemContainer::describe(TypeInfo<ItemContainer>& t) {
  t.field("m_Name", &ItemContainer::m_Name);
  t.field("m_SlotCount", &ItemContainer::m_SlotCount);
  t.field("m_IsEquipment", &ItemContainer::m_IsEquipment);
  t.field("m_RequiredCategory", &ItemContainer::m_RequiredCategory);
}

// ---- the inventory controller ----

std::vector<ItemContainer*> InventoryController::containers() {
  // Searched anew on each call, so containers added or removed later are taken into account.
  return object().getComponentsInChildren<ItemContainer>(true);
}

void InventoryController::onCreate() {
  for (ItemContainer* c : containers()) {
    if (!c->m_IsEquipment) continue;
    // Slots() creates the holders here, so the listeners are in place before this container's
    // first item. A slot added by raising m_SlotCount later would get no listener.
    for (const auto& holder : c->Slots())
      holder->Updated.AddListener([this, token = lifeToken()](ItemHolder& h) {
        // Holders are shared and may outlive the controller; the token must be checked before this
        // is used.
        if (!token.expired()) EquipmentChanged.Send(h);
      });
  }
}

void InventoryController::onStart() {
  // A broken item table is reported when the player comes ashore, not at
  // the first pick-up.
  Database();
  if (auto* hub = object().getComponentInParent<PlayerEventHandler>())
    hub->Death.AddListener([this, token = lifeToken()] {
      // The hub can sit on a parent object and outlive this script, hence the same check.
      if (!token.expired()) On_Death();
    });
}

const ItemDatabase* InventoryController::Database() {
  // An assigned database wins over the shared one. The result may be null, so callers test it.
  if (m_ItemDatabase) return m_ItemDatabase.get();
  return ScriptableSingleton<ItemDatabase>::Instance();
}

ItemContainer* InventoryController::GetContainerWithName(const std::string& name) {
  // With two containers of the same name, the first one found is used and the other is out of
  // reach by name.
  for (ItemContainer* c : containers())
    if (c->m_Name == name) return c;
  return nullptr;
}

bool InventoryController::AddItemToCollection(const std::string& itemName, int amount,
                                              const std::string& containerName, int& added) {
  // Set before the lookups, so callers read 0 after each kind of failure.
  added = 0;
  const ItemDatabase* db = Database();
  auto item = db ? db->FindItemByName(itemName) : nullptr;
  if (!item) {
    logWarning("[InventoryController] - No item with the name '" + itemName + "' was found in the item database!");
    return false;
  }
  ItemContainer* container = GetContainerWithName(containerName);
  if (!container) {
    logWarning("[InventoryController] - No container with the name '" + containerName + "' was found!");
    return false;
  }
  return container->TryAddItem(item, amount, added);
}

int InventoryController::GetItemCount(const std::string& name) {
  int total = 0;
  for (ItemContainer* c : containers()) total += c->CountItems(name);
  return total;
}

int InventoryController::RemoveItems(const std::string& name, int amount) {
  int taken = 0;
  // Each container is asked only for what is still owed: for 5 with 3 in the first, the second is
  // asked for 2. Once the amount is met the rest are asked for 0 and stop at their first slot.
  for (ItemContainer* c : containers()) taken += c->RemoveItems(name, amount - taken);
  return taken;
}

void InventoryController::On_Death() {
  // Clearing goes through SetItem, so each filled equipment slot also sends EquipmentChanged.
  for (ItemContainer* c : containers()) c->Clear();
}

void InventoryController::describe(TypeInfo<InventoryController>& t) {
  t.field("m_ItemDatabase", &InventoryController::m_ItemDatabase);
  t.op("On_Death", &InventoryController::On_Death);
  t.op("GetItemCount", &InventoryController::GetItemCount);
}

SEA_REGISTER(ItemContainer);
SEA_REGISTER(InventoryController);

}  // namespace sea
