// The holder of one stack in one slot of an item container (hotbar,
// inventory, equipment): whether an item fits, how much of a stack goes in
// or out, and `Updated` after every change. Every add and remove of the
// inventory goes through a holder. Containers keep their holders as
// shared pointers; a pointer that is set is a holder.
#pragma once

#include <memory>
#include <vector>

#include "kits/survival/Items.h"

namespace sea {

class ItemHolder {
 public:
  ItemHolder() = default;
  ~ItemHolder();
  ItemHolder(const ItemHolder&) = delete;
  ItemHolder& operator=(const ItemHolder&) = delete;

  // Sent with the holder itself after every change (may come twice for one
  // add or remove: the stack's own message passes through too).
  Message<ItemHolder&> Updated;

  const std::shared_ptr<ItemInstance>& CurrentItem() const { return item_; }
  bool HasItem() const { return item_ != nullptr; }
  void SetItem(std::shared_ptr<ItemInstance> item);
  // Adds up to `amount` of one kind of item (a holder carries one kind only);
  // `customPropertyValues` (or the definition's, when none) go to a new stack.
  bool TryAddItem(const std::shared_ptr<const ItemData>& itemData, int amount, int& added,
                  const std::vector<ItemProperty>* customPropertyValues = nullptr);
  // Takes up to `amount`; taking the whole stack empties the holder.
  void RemoveFromStack(int amount, int& removed);
  // Lowers the count, down to 0 at most; the item stays in the holder.
  void RemoveFromStack(int amount);

  void On_PropertyChanged(const ItemProperty& propertyValue);
  void On_StackChanged();

 private:
  void listen();
  void stopListening();
  std::shared_ptr<ItemInstance> item_;
  int propertyListener_ = 0, stackListener_ = 0;
};

}  // namespace sea
