// The hotbar on the HUD: each of its slot objects shows what lies in the
// same slot of the "Hotbar" container (icon, name, count: survival/SlotView.h),
// the slot in hand lit up; and a text tells the ammunition of the weapon in
// hand: a gun's magazine and what is left in reserve ("6 / 12", "装弹中" while
// it reloads), the bow's arrows; nothing for a spear, food or empty hands,
// when the text's object is hidden.
#pragma once

#include <vector>

#include "kits/survival/Equipment.h"
#include "platform/ui.h"

namespace sea {

class HotbarHud : public Script {
 public:
  Ref<PlayerEventHandler> m_Player;
  std::vector<Ref<SceneObject>> m_Slots;
  Ref<Text> m_Ammo;
  Color m_SlotColor{0.1f, 0.3f, 0.45f, 0.8f};
  Color m_SelectedColor{0.95f, 0.75f, 0.2f, 0.95f};

  void onFrame() override;
  // What the ammunition text says for the thing in hand (or none).
  static std::string AmmoText(const FPObject* held);
  static void describe(TypeInfo<HotbarHud>& t);
};

}  // namespace sea
