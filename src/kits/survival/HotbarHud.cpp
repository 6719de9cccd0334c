// The HUD's hotbar and ammunition (see HotbarHud.h).
#include "kits/survival/HotbarHud.h"

#include "kits/survival/ItemHolder.h"
#include "kits/survival/SlotView.h"

namespace sea {

namespace {
// Redraws the hotbar slots and the ammunition line every frame from the current inventory,
// selection and held object, so it needs no listeners and keeps no copy of their state. Ammunition
// in reserve is counted in the inventory, while the loaded rounds come from the gun itself.
int carried(const std::string& ammo) {
  auto* inventory = findFirst<InventoryController>(true);
  return inventory ? inventory->GetItemCount(ammo) : 0;
}
}  // namespace

std::string HotbarHud::AmmoText(const FPObject* held) {
  // A null or other object fails both casts and gives an empty text, which makes onFrame hide the
  // line.
  if (const auto* gun = dynamic_cast<const FPFirearm*>(held)) {
    if (gun->IsReloading()) return "装弹中…";
    return std::to_string(gun->AmmoInMagazine()) + " / " + std::to_string(carried(gun->m_AmmoItem));
  }
  if (const auto* bow = dynamic_cast<const FPBow*>(held)) return "箭 " + std::to_string(carried(bow->m_AmmoItem));
  return {};
}

void HotbarHud::onFrame() {
  if (!m_Player) return;
  auto* inventory = findFirst<InventoryController>(true);
  ItemContainer* hotbar = inventory ? inventory->GetContainerWithName("Hotbar") : nullptr;
  auto* selector = m_Player->object().getComponentInChildren<HotbarSelector>(true);
  // -1 equals no slot index, so without a selection no slot gets the selected colour.
  const int selected = selector ? selector->m_SelectedSlot : -1;
  for (size_t i = 0; i < m_Slots.size(); ++i) {
    // Views beyond the container's slots are left as they are.
    if (!m_Slots[i] || !hotbar || i >= hotbar->Slots().size()) continue;
    showSlot(*m_Slots[i], *hotbar->Slots()[i], int(i) == selected ? m_SelectedColor : m_SlotColor);
  }
  if (m_Ammo) {
    auto* hands = m_Player->getComponent<EquipmentHands>();
    m_Ammo->text = AmmoText(hands ? hands->Equipped() : nullptr);
    m_Ammo->object().setActive(!m_Ammo->text.empty());  // its tile goes with it
  }
}

void HotbarHud::describe(TypeInfo<HotbarHud>& t) {
  t.field("m_Player", &HotbarHud::m_Player);
  t.field("m_Slots", &HotbarHud::m_Slots);
  t.field("m_Ammo", &HotbarHud::m_Ammo);
  t.field("m_SlotColor", &HotbarHud::m_SlotColor);
  t.field("m_SelectedColor", &HotbarHud::m_SelectedColor);
}

SEA_REGISTER(HotbarHud);

}  // namespace sea
