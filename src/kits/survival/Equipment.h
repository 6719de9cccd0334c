// The survival kit's equipping: the hotbar selection (number keys "Slot1"
// … "Slot9", the scroll wheel, a pad's shoulder buttons), the hands that show the first-person
// object of the equipped item and pass attacks to it, and the player's
// attack, interact and reload buttons.
#pragma once

#include "kits/survival/Weapons.h"
#include "kits/survival/PlayerEventHandler.h"

namespace sea {

class HotbarSelector : public Script {
 public:
  bool m_SelectByScrolling = true;
  float m_ScrollThreshold = 0.3f;  // wheel travel that moves the selection one slot
  int m_SelectedSlot = -1;         // none yet
  // Input buttons that step to the next and the previous slot (a pad's
  // shoulder buttons); empty: none.
  std::string m_NextSlotButton = "NextSlot";
  std::string m_PreviousSlotButton = "PreviousSlot";

  void onStart() override;
  void onFrame() override;
  // Equips what lies in hotbar slot `slot` (0-based); an empty slot empties the hands.
  void SelectSlot(int slot);
  static void describe(TypeInfo<HotbarSelector>& t);

 private:
  ItemContainer* hotbar();
  Ref<PlayerEventHandler> player_;
  Ref<ItemContainer> hotbar_;
  float scroll_ = 0;
};

class EquipmentHands : public Script {
 public:
  Ref<SceneObject> m_WeaponHolder;  // its children are the first-person objects

  void onStart() override;
  FPObject* Equipped() const { return equipped_.get(); }
  static void describe(TypeInfo<EquipmentHands>& t);

 private:
  bool Try_ChangeEquippedItem(std::shared_ptr<ItemInstance> item);
  Ref<PlayerEventHandler> player_;
  Ref<FPObject> equipped_;
};

class PlayerInput : public Script {
 public:
  void onEnable() override { tookInput_ = false; }
  void onFrame() override;
  static void describe(TypeInfo<PlayerInput>&) {}

 private:
  Ref<PlayerEventHandler> player_;
  bool tookInput_ = false;  // the view took input the frame before
};

}  // namespace sea
