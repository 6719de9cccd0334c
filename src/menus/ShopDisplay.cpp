// Shop displays and purchase checks shared by both shops.
#include "menus/ShopDisplay.h"

#include <string>

#include "platform/log.h"
#include "platform/prefs.h"
#include "progress/ProgressKeys.h"

namespace sea {

// Helpers that switch scene objects from an index or ownership flag, format the stored cash, and
// vet a purchase. They keep no state of their own, so callers pass in the current flag and call
// again after it changes.
void showOnly(const std::vector<Ref<SceneObject>>& entries, int index) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (SceneObject* entry = entries[i].get()) entry->setActive(int(i) == index);
}

void showOwnership(int flag, const Ref<SceneObject>& buy, const Ref<SceneObject>& play,
                   const Ref<SceneObject>& price) {
  if (flag < 0) return;
  bool owned = flag >= 1;
  buy->setActive(!owned);
  play->setActive(owned);
  if (owned) price->setActive(false);
}

std::string storedBalanceText() { return std::to_string(Prefs::getInt(keys::playerCash)); }

bool mayBuy(std::string_view item, int price, int ownedFlag) {
  // Tested before ownership, so a broken price is reported even for an owned item. A price of 0
  // passes, and the balance is not compared here.
  if (price < 0) {
    logError("shop: the price of " + std::string(item) + " is " + std::to_string(price) +
             ", below 0; the purchase is refused");
    return false;
  }
  if (ownedFlag >= 1) {
    logWarning("shop: " + std::string(item) + " is already owned; nothing is charged");
    return false;
  }
  return true;
}

}  // namespace sea
