// One crafting queue entry.
#include "kits/survival/QueueElement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kits/survival/ItemIcons.h"
#include "platform/scenes.h"

namespace sea {

// Carries one crafting request from payment to its end. Initialize takes the materials and must
// come first, because StartCrafting does nothing without it; the routine then hands over one item
// per recipe duration. Finishing and cancelling both set over_, send their message and destroy the
// object, so an element ends only once.
std::string QueueElement::CountdownText(int seconds, int remaining) {
  return std::to_string(seconds) + "s (x" + std::to_string(remaining) + ")";
}

void QueueElement::show(int seconds, float fill) {
  if (m_RemainedTime) m_RemainedTime->text = CountdownText(seconds, m_AmountToCraftRemained);
  if (m_ProgressBar) m_ProgressBar->setFillAmount(fill);
}

void QueueElement::Initialize(const CraftData& craftData, InventoryController& inventory) {
  if (m_Initialized) return;
  // Payment covers the whole request up front: 3 items that need 2 of a material each take 6 here.
  for (const RequiredItem& need : craftData.RecipeData->RequiredItems)
    inventory.RemoveItems(need.Name, need.Amount * craftData.Amount);
  m_Result = craftData.Item;
  if (m_Icon) showItemIcon(m_Icon->object(), m_Result.get());
  m_AmountToCraftRemained = craftData.Amount;
  show(craftData.RecipeData->Duration, 0);
  m_CraftData = craftData;
  m_Inventory = &inventory;
  m_Initialized = true;
}

void QueueElement::StartCrafting() {
  if (!m_Initialized || crafting_ || over_) return;
  crafting_ = true;
  startRoutine(C_Update(m_CraftData, m_Inventory));
}

void QueueElement::onCreate() {
  // The element's own button cancels it.
  if (auto* button = getComponent<Button>())
    button->addListener([this, token = lifeToken()] {
      if (!token.expired()) CancelCrafting();
    });
}

void QueueElement::onDisable() {
  // Remembers that a routine was running, then clears crafting_, which would otherwise make
  // StartCrafting return at once on the next enable.
  interrupted_ = crafting_;
  crafting_ = false;
}

void QueueElement::onEnable() {
  // Reading the flag also resets it, so one interruption causes one restart and an ordinary enable
  // starts nothing.
  if (!std::exchange(interrupted_, false)) return;
  StartCrafting();
}

Routine QueueElement::C_Update(CraftData craftData, Ref<InventoryController> inventory) {
  const float duration = float(craftData.RecipeData->Duration);
  while (m_AmountToCraftRemained > 0) {
    float remaining = duration;
    while (remaining > 0) {
      co_await nextFrame();
      remaining = std::max(0.0f, remaining - Time::deltaTime());
      // With a duration of 4 and 2.5 seconds left this shows 3s and a bar at 0.375. A duration of
      // 0 never gets here, so the division is by a positive number.
      show(int(std::ceil(remaining)), 1 - remaining / duration);
    }
    giveToInventory(*inventory, m_Result, 1);
    // Lowered only after the item is handed over, so the count is always what a cancel still owes.
    --m_AmountToCraftRemained;
    show(0, 0);
  }
  // Set before Complete is sent, so a listener that calls CancelCrafting gets the warning instead
  // of a refund.
  over_ = true;
  crafting_ = false;
  Complete.Send();
  destroy(object());
}

void QueueElement::CancelCrafting() {
  if (over_) {
    logWarning(Component::describe() + ": this crafting is over already; nothing to cancel");
    return;
  }
  over_ = true;
  if (m_Initialized && m_AmountToCraftRemained > 0) {
    const ItemDatabase* db = m_Inventory->Database();
    for (const RequiredItem& need : m_CraftData.RecipeData->RequiredItems) {
      auto material = db ? db->FindItemByName(need.Name) : nullptr;
      if (!material) {
        logError(Component::describe() + ": '" + need.Name + "' is not in the item database and cannot be given back");
        continue;
      }
      // The item in progress counts as unfinished: cancelling 5 items after 2 are done, at 2 of a
      // material each, returns 6.
      giveToInventory(*m_Inventory, material, need.Amount * m_AmountToCraftRemained);
    }
  }
  stopAllRoutines();
  crafting_ = false;
  Cancel.Send(*this);
  destroy(object());
}

void QueueElement::describe(TypeInfo<QueueElement>& t) {
  t.field("m_Icon", &QueueElement::m_Icon);
  t.field("m_RemainedTime", &QueueElement::m_RemainedTime);
  t.field("m_ProgressBar", &QueueElement::m_ProgressBar);
  t.field("m_AmountToCraftRemained", &QueueElement::m_AmountToCraftRemained);
  t.field("m_Initialized", &QueueElement::m_Initialized);
  t.op("StartCrafting", &QueueElement::StartCrafting);
  t.op("CancelCrafting", &QueueElement::CancelCrafting);
}

SEA_REGISTER(QueueElement);

}  // namespace sea
