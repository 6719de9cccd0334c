// The weapon grant: a key at exactly 1 puts its weapon into the hotbar.
#include "survival/StartupItems.h"

#include "kits/survival/Items.h"
#include "progress/ProgressKeys.h"

namespace sea {

// Walks the weapon table once at start and asks the scene's inventory to add one of each weapon
// whose stored key is 1. Nothing is written back to the preferences, so every start grants from
// the same keys.
void StartupItems::onStart() {
  auto* inventory = findFirst<InventoryController>(true);
  if (!inventory) {
    logWarning("StartupItems: no inventory controller in the scene, no weapons granted");
    return;
  }
  for (const auto& weapon : keys::weapons) {
    // The test is for equality, so a stored 2 grants nothing, just like 0.
    if (Prefs::getInt(weapon.key) != 1) continue;
    int added = 0;
    inventory->AddItemToCollection(std::string(weapon.loadoutItem), 1, "Hotbar", added);
  }
}

void StartupItems::describe(TypeInfo<StartupItems>& t) {
  t.field("m_InventoryItems", &StartupItems::m_InventoryItems);
  t.field("m_HotbarItems", &StartupItems::m_HotbarItems);
}

SEA_REGISTER(StartupItems);

}  // namespace sea
