// Moving stacks between slots (see ItemMoves.h).
#include "kits/survival/ItemMoves.h"

#include <algorithm>

namespace sea {

// Resolves two slot addresses to holders and then settles on a refusal, no action, a move, a merge
// or an exchange. Every check that can refuse comes before the first change, so a refusal only
// sets why.
ItemHolder* SlotAt::holder() const {
  if (!container || index < 0 || index >= int(container->Slots().size())) return nullptr;
  return container->Slots()[size_t(index)].get();
}

MoveResult moveStack(const SlotAt& from, const SlotAt& to, std::string& why) {
  ItemHolder* source = from.holder();
  ItemHolder* target = to.holder();
  if (!source || !target) {
    why = "没有这个格子";
    return MoveResult::Refused;
  }
  if (source == target || !source->HasItem()) return MoveResult::Nothing;
  // Copies, not references: the first SetItem below would change what CurrentItem refers to.
  std::shared_ptr<ItemInstance> moving = source->CurrentItem();
  std::shared_ptr<ItemInstance> lying = target->CurrentItem();
  auto refuse = [&](const ItemInstance& item, const ItemContainer& c) {
    why = item.Data().DisplayName + (c.m_Name == "Equipment" ? "不能放在装备栏" : "不能放在这里");
    return MoveResult::Refused;
  };
  if (!to.container->Accepts(moving->Data())) return refuse(*moving, *to.container);
  if (!lying) {
    target->SetItem(moving);
    source->SetItem(nullptr);
    return MoveResult::Moved;
  }
  if (lying->Id() == moving->Id()) {
    const int room = std::max(0, lying->Data().StackSize - lying->CurrentInStack());
    // With room for 5 and a stack of 8, 5 go over and 3 stay in the source; a full target gives 0
    // and nothing happens.
    const int put = std::min(room, moving->CurrentInStack());
    if (put <= 0) return MoveResult::Nothing;
    lying->SetCurrentInStack(lying->CurrentInStack() + put);
    int removed = 0;
    source->RemoveFromStack(put, removed);
    return MoveResult::Merged;
  }
  // An exchange also puts the lying item into the source's container, so that one must accept it
  // too.
  if (!from.container->Accepts(lying->Data())) return refuse(*lying, *from.container);
  target->SetItem(moving);
  source->SetItem(lying);
  return MoveResult::Swapped;
}

}  // namespace sea
