// Worn pieces follow the equipment holders.
#include "survival/CharacterEquipment.h"

#include "kits/survival/Items.h"
#include "platform/scenes.h"
#include "kits/survival/ItemHolder.h"

namespace sea {

namespace {
// Links each piece to the holder that shows it: onStart subscribes to the inventory's
// EquipmentChanged, On_EquipmentChanged sets or clears the links by item name, and HandleUnderwear
// reads them to decide whether the underwear may come back.
constexpr const char* kDisableUnderwear = "Disable Underwear";
}

void CharacterEquipment::onStart() {
  auto* inventory = findFirst<InventoryController>(true);
  if (!inventory) return;
  inventory->EquipmentChanged.AddListener([this, token = lifeToken()](ItemHolder& h) {
    if (!token.expired()) On_EquipmentChanged(h);
  });
}

void CharacterEquipment::On_EquipmentChanged(ItemHolder& holder) {
  for (auto& piece : m_EquipmentPieces) {
    if (holder.HasItem() && piece.m_ItemName == holder.CurrentItem()->Name()) {
      piece.CorrespondingHolder = &holder;
      if (piece.m_Object) piece.m_Object->setActive(true);
      if (m_Underwear && holder.CurrentItem()->HasProperty(kDisableUnderwear)) m_Underwear->setActive(false);
    } else if (piece.CorrespondingHolder == &holder) {
      piece.CorrespondingHolder = nullptr;
      if (piece.m_Object) piece.m_Object->setActive(false);
    }
  }
  // Runs after the loop, because it reads the links of all pieces as they stand after this change.
  HandleUnderwear(holder);
}

void CharacterEquipment::HandleUnderwear(ItemHolder&) {
  if (!m_Underwear || m_Underwear->activeSelf()) return;
  for (const auto& piece : m_EquipmentPieces) {
    const ItemHolder* h = piece.CorrespondingHolder;
    if (h && h->HasItem() && h->CurrentItem()->HasProperty(kDisableUnderwear)) return;
  }
  m_Underwear->setActive(true);
}

void CharacterEquipment::describe(TypeInfo<CharacterEquipment>& t) {
  t.field("m_EquipmentPieces", &CharacterEquipment::m_EquipmentPieces);
  t.field("m_Underwear", &CharacterEquipment::m_Underwear);
}

SEA_REGISTER(CharacterEquipment);

}  // namespace sea
