// Moving a stack from one slot to another, as the inventory window does:
// into an empty slot the stack goes whole (the same instance: a gun keeps
// its magazine); onto a stack of the same item as much as fits (the rest
// stays where it was); onto another item the two change places. A slot
// whose container does not take the item (the equipment takes only
// clothing) refuses, and nothing moves. Nothing is ever lost or copied.
#pragma once

#include <string>

#include "kits/survival/ItemHolder.h"

namespace sea {

enum class MoveResult { Moved, Merged, Swapped, Nothing, Refused };

struct SlotAt {
  ItemContainer* container = nullptr;
  int index = -1;
  ItemHolder* holder() const;  // nullptr for a slot that is not there
};

// Moves `from`'s stack onto `to`; `why` says why a move was refused.
MoveResult moveStack(const SlotAt& from, const SlotAt& to, std::string& why);

}  // namespace sea
