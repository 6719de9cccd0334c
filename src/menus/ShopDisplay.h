// What the weapons shop and the vehicle shop show alike: one entry of a
// carousel at a time, a button set from an ownership flag, the balance, and
// the checks a purchase makes before it takes any cash.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace sea {

// Activates entry `index` of `entries` and deactivates all others; an index
// outside the list leaves every entry hidden. Empty entries are passed over.
void showOnly(const std::vector<Ref<SceneObject>>& entries, int index);

// A button set from its ownership flag: 0 shows the buy button and hides the
// play button (the price label stays as it is); 1 or more hides the buy
// button and the price label and shows the play button; a negative flag
// changes nothing.
void showOwnership(int flag, const Ref<SceneObject>& buy, const Ref<SceneObject>& play,
                   const Ref<SceneObject>& price);

// The stored cash balance in plain decimal digits.
std::string storedBalanceText();

// Whether a purchase of `item` at `price` may go ahead at all: a price below
// 0 is a broken shop (it would pay the player) and an owned item is not sold
// twice. Refusals are logged; nothing is stored either way.
bool mayBuy(std::string_view item, int price, int ownedFlag);

}  // namespace sea
