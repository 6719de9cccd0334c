// One slot's stack: adding, removing and replacing, with `Updated` after each.
#include "kits/survival/ItemHolder.h"

#include <algorithm>

namespace sea {

// Keeps one item instance and passes its property and stack messages on as Updated, so listeners
// of a slot need not follow which instance lies in it. The two listener ids belong to the current
// instance, so listen and stopListening must frame every change of item_. An instance is shared
// and can outlive its holder while its listeners capture this, which is why the destructor removes
// them.
ItemHolder::~ItemHolder() { stopListening(); }

void ItemHolder::listen() {
  propertyListener_ = item_->PropertyChanged.AddListener([this](const ItemProperty& p) { On_PropertyChanged(p); });
  stackListener_ = item_->StackChanged.AddListener([this] { On_StackChanged(); });
}

void ItemHolder::stopListening() {
  if (!item_) return;
  item_->PropertyChanged.RemoveListener(propertyListener_);
  item_->StackChanged.RemoveListener(stackListener_);
}

void ItemHolder::SetItem(std::shared_ptr<ItemInstance> item) {
  // The old instance must be released before item_ changes, or it would go on reporting to this
  // slot from its new one.
  stopListening();
  item_ = std::move(item);
  if (item_) listen();
  Updated.Send(*this);
}

bool ItemHolder::TryAddItem(const std::shared_ptr<const ItemData>& itemData, int amount, int& added,
                            const std::vector<ItemProperty>* customPropertyValues) {
  added = 0;
  if (!itemData) return false;
  if (item_ && item_->Id() != itemData->Id) return false;
  if (!item_) {
    item_ = std::make_shared<ItemInstance>(itemData, customPropertyValues ? *customPropertyValues
                                                                          : itemData->Properties);
    // Set before listening, so this zero is not sent on; a new stack then counts up from 0 below.
    item_->SetCurrentInStack(0);
    listen();
  }
  const int old = item_->CurrentInStack();
  // With 25 lying in a stack of at most 30, an amount of 10 gives wanted 30 and added 5.
  const int wanted = std::min(old + std::max(amount, 0), item_->Data().StackSize);
  item_->SetCurrentInStack(wanted);
  added = wanted - old;
  Updated.Send(*this);
  return added > 0;
}

void ItemHolder::RemoveFromStack(int amount, int& removed) {
  removed = 0;
  if (!item_) return;
  amount = std::max(amount, 0);  // a negative take would make items out of nothing
  const int count = item_->CurrentInStack();
  // Taking exactly the count goes to the other branch, so no instance with a count of 0 stays
  // behind.
  if (amount < count) {
    const int left = std::max(count - amount, 0);
    removed = count - left;
    item_->SetCurrentInStack(left);
    Updated.Send(*this);
  } else {
    removed = count;
    SetItem(nullptr);
  }
}

void ItemHolder::RemoveFromStack(int amount) {
  if (!item_) return;
  item_->SetCurrentInStack(std::max(item_->CurrentInStack() - std::max(amount, 0), 0));
  Updated.Send(*this);
}

void ItemHolder::On_PropertyChanged(const ItemProperty&) { Updated.Send(*this); }

void ItemHolder::On_StackChanged() { Updated.Send(*this); }

}  // namespace sea
