// The survival kit's items: the item database (content/items.json), item
// instances with their stack count and property values, named item
// containers ("Inventory", "Hotbar", "Equipment") made of one holder per
// slot (survival/ItemHolder.h), and the player's inventory controller that
// finds containers and items by name.
//
// content/items.json: {"items": [{"id", "name", "displayName", "category",
// "stackSize", "properties": [{"name", "value"}], "worldScripts": [{"type",
// "fields"}]}]}. Names and ids are unique; the stack size is at least 1;
// `worldScripts` are the scripts a thrown copy of the item carries, each a
// registered type with fields it has.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "kits/survival/Events.h"
#include "platform/script.h"

namespace sea {

class ItemHolder;          // survival/ItemHolder.h
class EntityEventHandler;  // survival/EntityEventHandler.h

struct ItemProperty {
  std::string Name;
  float Value = 0;
  bool operator==(const ItemProperty&) const = default;
};

// A script a copy of the item carries in the world (a thrown burning log):
// a registered type and the fields it is given.
struct WorldScript {
  std::string Type;
  Value Fields;
};

struct ItemData {
  int Id = 0;
  std::string Name;
  std::string DisplayName;  // shown on screen
  std::string Category;     // "Weapon", "Ammo", "Material", "Food", "Tool", "Equipment"
  int StackSize = 1;
  std::vector<ItemProperty> Properties;
  std::vector<WorldScript> WorldScripts;
  const ItemProperty* FindProperty(const std::string& name) const;
};

struct ItemDatabase {
  static constexpr const char* kDataFile = "items";
  static constexpr const char* kTypeName = "ItemDatabase";
  std::vector<std::shared_ptr<const ItemData>> Items;
  std::shared_ptr<const ItemData> FindItemByName(const std::string& name) const;
  // The item's place in the table (its icon's cell), or -1.
  int IndexOf(int id) const;
  static bool fromData(const Value& data, ItemDatabase& out, std::string& why);
};

// One stack of an item: its definition, its count and its property values.
class ItemInstance {
 public:
  ItemInstance(std::shared_ptr<const ItemData> data, std::vector<ItemProperty> propertyValues);
  const ItemData& Data() const { return *data_; }
  std::shared_ptr<const ItemData> DataPtr() const { return data_; }
  int Id() const { return data_->Id; }
  const std::string& Name() const { return data_->Name; }

  int CurrentInStack() const { return count_; }
  // Sets the count and sends StackChanged.
  void SetCurrentInStack(int count);

  const std::vector<ItemProperty>& CurrentPropertyValues() const { return properties_; }
  bool HasProperty(const std::string& name) const { return FindProperty(name) != nullptr; }
  const ItemProperty* FindProperty(const std::string& name) const;
  // Changes a property the item has and sends PropertyChanged; false without it.
  bool SetProperty(const std::string& name, float value);

  Message<const ItemProperty&> PropertyChanged;
  Message<> StackChanged;

 private:
  std::shared_ptr<const ItemData> data_;
  int count_ = 0;
  std::vector<ItemProperty> properties_;
};

// A named set of slots, one holder each, on an object under the inventory.
class ItemContainer : public Script {
 public:
  std::string m_Name;
  int m_SlotCount = 8;
  bool m_IsEquipment = false;        // its holders report equipment changes
  std::string m_RequiredCategory;    // empty: any item fits

  ItemContainer();
  ~ItemContainer() override;
  const std::vector<std::shared_ptr<ItemHolder>>& Slots();
  // Adds up to `amount`, first onto stacks of the same item, then into empty slots.
  bool TryAddItem(const std::shared_ptr<const ItemData>& item, int amount, int& added);
  int CountItems(const std::string& name);
  // Removes up to `amount` of the named item; answers how many went.
  int RemoveItems(const std::string& name, int amount);
  void Clear();
  // The container takes this kind of item (m_RequiredCategory).
  bool Accepts(const ItemData& item) const;

  static void describe(TypeInfo<ItemContainer>& t);

 private:
  std::vector<std::shared_ptr<ItemHolder>> slots_;
};

// The player's inventory: its containers (the ItemContainers below it), the
// item database, and the equipment-changed message.
class InventoryController : public Script {
 public:
  Asset<ItemDatabase> m_ItemDatabase;  // unset: the one database of the content

  Message<ItemHolder&> EquipmentChanged;

  void onCreate() override;
  void onStart() override;
  const ItemDatabase* Database();
  ItemContainer* GetContainerWithName(const std::string& name);
  // Adds `amount` of the named item to the named container; a missing item
  // or container logs a warning and adds nothing.
  bool AddItemToCollection(const std::string& itemName, int amount, const std::string& containerName, int& added);
  // Every container's count of the named item.
  int GetItemCount(const std::string& name);
  int RemoveItems(const std::string& name, int amount);
  // The player's death empties every container.
  void On_Death();

  static void describe(TypeInfo<InventoryController>& t);

 private:
  std::vector<ItemContainer*> containers();
};

template <>
struct FieldCodec<WorldScript> {
  static const char* name() { return "world script"; }
  static bool read(const Value& v, WorldScript& out, RefResolver& r, std::string& why);
  static Value write(const WorldScript& w);
  static void remap(WorldScript&, const RefRemap&) {}
};

template <>
struct FieldCodec<ItemProperty> {
  static const char* name() { return "item property"; }
  static bool read(const Value& v, ItemProperty& out, RefResolver& r, std::string& why);
  static Value write(const ItemProperty& p);
  static void remap(ItemProperty&, const RefRemap&) {}
};

}  // namespace sea
