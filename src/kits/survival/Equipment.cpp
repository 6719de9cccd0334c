// The hotbar selection, the hands and the player's buttons (see Equipment.h).
#include "kits/survival/Equipment.h"

#include <cmath>
#include <string>

#include "platform/input.h"
#include "platform/scenes.h"
#include "kits/survival/HideSwitchAttribute.h"
#include "kits/survival/PointerLock.h"
#include "kits/survival/ItemHolder.h"
#include "kits/survival/ShowOnlyAttribute.h"

namespace sea {

namespace {
// Turns button and wheel input into a hotbar selection, and the selection into an item held in
// hand. The selector stores the slot and asks the player's hub to change the equipped item. The
// hands answer that request by showing the matching first-person object and then publish the item
// on the hub. The selector compares that published item with its slot to notice when the slot in
// hand has changed. Attack presses take the same way through the hub to the object in hand, while
// reload goes to the hands directly.
PlayerEventHandler* hubAbove(const Component& c) { return c.object().getComponentInParent<PlayerEventHandler>(); }
}  // namespace

// ---- the hotbar ----

ItemContainer* HotbarSelector::hotbar() {
  // Searched again on each call until a container is found, then kept. Callers must cope with null
  // until then.
  if (!hotbar_)
    if (auto* inventory = findFirst<InventoryController>(true)) hotbar_ = inventory->GetContainerWithName("Hotbar");
  return hotbar_.get();
}

void HotbarSelector::onStart() {
  player_ = hubAbove(*this);
  ItemContainer* bar = hotbar();
  if (!bar) return;
  const auto& slots = bar->Slots();
  for (int i = 0; i < int(slots.size()); ++i)
    slots[i]->Updated.AddListener([this, i, token = lifeToken()](ItemHolder& h) {
      // The listener stays on the slot when this script goes away, so the token is tested before
      // any member is touched.
      if (token.expired() || !player_) return;
      // The first item to arrive is taken in hand; the slot in hand follows its holder.
      const bool first = m_SelectedSlot < 0 && h.HasItem();
      // An update that leaves the equipped item in the selected slot equips nothing again.
      if (first || (i == m_SelectedSlot && player_->EquippedItem.Get() != h.CurrentItem())) SelectSlot(i);
    });
  // Items already lying in the bar are handled here; the lowest filled slot wins, because
  // SelectSlot sets m_SelectedSlot and ends the condition for the rest.
  for (int i = 0; i < int(slots.size()); ++i)
    if (m_SelectedSlot < 0 && slots[i]->HasItem()) SelectSlot(i);
}

void HotbarSelector::SelectSlot(int slot) {
  ItemContainer* bar = hotbar();
  if (!bar || !player_ || slot < 0 || slot >= int(bar->Slots().size())) return;
  // Stored before the attempt, so listeners that run inside Try already see the new slot.
  m_SelectedSlot = slot;
  player_->ChangeEquippedItem.Try(bar->Slots()[slot]->CurrentItem(), false);
}

void HotbarSelector::onFrame() {
  ItemContainer* bar = hotbar();
  if (!bar || !player_) return;
  for (int i = 1; i <= 9; ++i)
    if (Input::buttonDown("Slot" + std::to_string(i))) SelectSlot(i - 1);
  const int count = int(bar->Slots().size());
  // Wraps at both ends: with 6 slots, a step of -1 from slot 0 gives (-1 % 6 + 6) % 6 = 5. With
  // nothing selected, stepping counts from slot 0.
  auto stepBy = [&](int step) { SelectSlot(((std::max(m_SelectedSlot, 0) + step) % count + count) % count); };
  if (!m_NextSlotButton.empty() && Input::buttonDown(m_NextSlotButton)) stepBy(1);
  if (!m_PreviousSlotButton.empty() && Input::buttonDown(m_PreviousSlotButton)) stepBy(-1);
  if (!m_SelectByScrolling) return;
  // Travel adds up across frames until it reaches the threshold. At 0.3, two frames of 0.2 make
  // one step, and the surplus 0.1 is dropped by the reset.
  scroll_ += Input::axis("Mouse ScrollWheel");
  player_->ScrollValue.Set(scroll_);
  if (std::fabs(scroll_) < m_ScrollThreshold) return;
  const int step = scroll_ > 0 ? -1 : 1;  // the wheel forward goes to the slot on the left
  scroll_ = 0;
  stepBy(step);
}

void HotbarSelector::describe(TypeInfo<HotbarSelector>& t) {
  t.field("m_SelectByScrolling", &HotbarSelector::m_SelectByScrolling);
  t.field("m_ScrollThreshold", &HotbarSelector::m_ScrollThreshold);
  t.attribute("m_ScrollThreshold", std::make_shared<HideSwitchAttribute>("m_SelectByScrolling", true, 16.0f));
  t.field("m_SelectedSlot", &HotbarSelector::m_SelectedSlot);
  t.field("m_NextSlotButton", &HotbarSelector::m_NextSlotButton);
  t.field("m_PreviousSlotButton", &HotbarSelector::m_PreviousSlotButton);
  t.attribute("m_SelectedSlot", std::make_shared<ShowOnlyAttribute>());
  t.op("SelectSlot", &HotbarSelector::SelectSlot);
}

// ---- the hands ----

void EquipmentHands::onStart() {
  player_ = hubAbove(*this);
  player_.setLabel("player hub");
  // Each tryer asks this first, since the hub can outlive the hands; the && order keeps equipped_
  // untouched after that.
  auto alive = [token = lifeToken()] { return !token.expired(); };
  player_->ChangeEquippedItem.SetTryer([this, alive](std::shared_ptr<ItemInstance> item, bool) {
    return alive() && Try_ChangeEquippedItem(std::move(item));
  });
  player_->AttackOnce.SetTryer([this, alive] { return alive() && equipped_ && equipped_->TryAttackOnce(); });
  player_->AttackContinuously.SetTryer(
      [this, alive] { return alive() && equipped_ && equipped_->TryAttackContinuously(); });
}

bool EquipmentHands::Try_ChangeEquippedItem(std::shared_ptr<ItemInstance> item) {
  FPObject* target = nullptr;
  // Leaves active at most the first object whose name matches the item; a second match is switched
  // off like the rest. A null item matches nothing and so clears the hands.
  if (m_WeaponHolder)
    for (FPObject* fp : m_WeaponHolder->getComponentsInChildren<FPObject>(true)) {
      if (!target && item && fp->m_ItemName == item->Name()) {
        target = fp;
        continue;
      }
      fp->object().setActive(false);
    }
  if (target) {
    // The object receives its item before it is activated, so it never wakes up holding the
    // previous one.
    target->Equip(*player_, item);
    target->object().setActive(true);
  } else if (item && item->Data().Category == "Weapon") {
    logWarning(Component::describe() + ": no first-person object holds '" + item->Name() + "'; the hands stay empty");
  }
  // Set before the item is published, so that listeners on EquippedItem get the matching object
  // from Equipped().
  equipped_ = target;
  player_->EquippedItem.Set(std::move(item));
  return true;
}

void EquipmentHands::describe(TypeInfo<EquipmentHands>& t) { t.field("m_WeaponHolder", &EquipmentHands::m_WeaponHolder); }

// ---- the buttons ----

void PlayerInput::onFrame() {
  if (!player_) player_ = hubAbove(*this);
  // A press while a window has the pointer is the window's, and so is one
  // that began then: the click on 上岸 or on a window's 关闭 fires nothing.
  const bool taking = viewTakesInput(*this);
  const bool began = taking && tookInput_;
  // Updated ahead of the early return, so that the frame in which a window lets go still counts
  // for the next one.
  tookInput_ = taking;
  if (!player_ || !began) return;
  // The frame of the press makes a single attack attempt; the frames after it, while the button is
  // held, make continuous ones.
  if (Input::buttonDown("Fire1"))
    player_->AttackOnce.Try();
  else if (Input::button("Fire1"))
    player_->AttackContinuously.Try();
  if (Input::buttonDown("Interact")) player_->InteractOnce.Try();
  if (Input::buttonDown("Reload"))
    if (auto* hands = object().getComponentInParent<EquipmentHands>(); hands && hands->Equipped()) hands->Equipped()->TryReload();
}

SEA_REGISTER(HotbarSelector);
SEA_REGISTER(EquipmentHands);
SEA_REGISTER(PlayerInput);

}  // namespace sea
