// The weapon in hand by number, chosen from the hotbar (see WeapomSwitchManager.h).
#include "survival/WeapomSwitchManager.h"

#include "kits/survival/Equipment.h"
#include "kits/survival/ItemHolder.h"

namespace sea {

// Turns weapon numbers into hotbar slots and back. The order in weapons() defines the numbers, and
// itemName reads the item name from the weapon object's FPObject; takeInHand looks for that name
// in the hotbar and WeaponNumber goes the other way. choose acts at once while the player is
// active, or else leaves the number in waitingFor_ for onFrame. After trying it, onFrame adds one
// listener to the hub that makes SELECTED_WEAPON follow the hand.
std::array<const Ref<SceneObject>*, WeapomSwitchManager::kWeapons> WeapomSwitchManager::weapons() const {
  return {&Bow, &HuntingRifle, &IronSpear, &Rifle, &Revolver, &Shotgun, &WoodenSpear};
}

// The number indexes the array unchecked, so it must be 0 to 6; a missing weapon object or one
// without an FPObject gives an empty name.
std::string WeapomSwitchManager::itemName(int number) const {
  const SceneObject* weapon = weapons()[size_t(number)]->get();
  const auto* held = weapon ? weapon->getComponent<FPObject>() : nullptr;
  return held ? held->m_ItemName : std::string();
}

int WeapomSwitchManager::WeaponNumber(const std::string& name) const {
  // An unset weapon object also has an empty name, so an empty name must not match, or it would
  // return that weapon's number.
  for (int i = 0; i < kWeapons; ++i)
    if (!name.empty() && itemName(i) == name) return i;
  return -1;
}

PlayerEventHandler* WeapomSwitchManager::player() const {
  for (const Ref<SceneObject>* w : weapons())
    if (*w)
      if (auto* hub = (*w)->getComponentInParent<PlayerEventHandler>()) return hub;
  return nullptr;
}

// Brings back the weapon chosen in an earlier level, as the static value outlives this object.
void WeapomSwitchManager::onStart() { switchManager(SELECTED_WEAPON); }

void WeapomSwitchManager::onFrame() {
  PlayerEventHandler* hub = player();
  // The loadout comes the first time the player goes ashore, before that frame.
  if (!hub || !hub->object().activeInHierarchy()) return;
  // There is one try: the number is cleared below whether or not the weapon was found.
  if (waitingFor_ >= 0 && !takeInHand(waitingFor_))
    log("WeapomSwitchManager: weapon " + std::to_string(waitingFor_) + " is not in the hotbar; the first slot stays in hand");
  waitingFor_ = -1;
  if (listening_) return;
  // Listening starts after that try, so equipment changes before it cannot overwrite
  // SELECTED_WEAPON.
  listening_ = true;
  hub->EquippedItem.AddChangeListener([this, token = lifeToken(), hub = Ref<PlayerEventHandler>(hub)] {
    if (token.expired() || !hub) return;
    const auto& item = hub->EquippedItem.Get();
    // An empty hand or an item that is no weapon gives -1 and leaves the last weapon remembered;
    // taking the revolver's item sets 4.
    if (int number = item ? WeaponNumber(item->Name()) : -1; number >= 0) SELECTED_WEAPON = number;
  });
}

bool WeapomSwitchManager::takeInHand(int number) {
  auto* inventory = findFirst<InventoryController>(true);
  auto* selector = findFirst<HotbarSelector>(true);
  ItemContainer* hotbar = inventory ? inventory->GetContainerWithName("Hotbar") : nullptr;
  const std::string name = itemName(number);
  if (!hotbar || !selector || name.empty()) return false;
  const auto& slots = hotbar->Slots();
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i]->HasItem() && slots[i]->CurrentItem()->Name() == name) {
      selector->SelectSlot(int(i));
      return true;
    }
  return false;
}

void WeapomSwitchManager::choose(int number) {
  SELECTED_WEAPON = number;
  PlayerEventHandler* hub = player();
  if (!hub || !hub->object().activeInHierarchy()) {
    // Another choice made before then overwrites this one.
    waitingFor_ = number;  // taken in hand once the loadout is there
    return;
  }
  if (!takeInHand(number)) log("WeapomSwitchManager: weapon " + std::to_string(number) + " is not in the hotbar");
}

void WeapomSwitchManager::switchManager(int levelNumber) {
  if (levelNumber >= 0 && levelNumber < kWeapons) choose(levelNumber);
}

void WeapomSwitchManager::describe(TypeInfo<WeapomSwitchManager>& t) {
  t.global("SELECTED_WEAPON", &WeapomSwitchManager::SELECTED_WEAPON);
  t.field("Bow", &WeapomSwitchManager::Bow);
  t.field("HuntingRifle", &WeapomSwitchManager::HuntingRifle);
  t.field("IronSpear", &WeapomSwitchManager::IronSpear);
  t.field("Rifle", &WeapomSwitchManager::Rifle);
  t.field("Revolver", &WeapomSwitchManager::Revolver);
  t.field("Shotgun", &WeapomSwitchManager::Shotgun);
  t.field("WoodenSpear", &WeapomSwitchManager::WoodenSpear);
  t.op("switchManager", &WeapomSwitchManager::switchManager);
  t.op("UseBow", &WeapomSwitchManager::UseBow);
  t.op("UseHuntingRifle", &WeapomSwitchManager::UseHuntingRifle);
  t.op("UseIronSpear", &WeapomSwitchManager::UseIronSpear);
  t.op("UseRifle", &WeapomSwitchManager::UseRifle);
  t.op("UseRevolver", &WeapomSwitchManager::UseRevolver);
  t.op("UseShotgun", &WeapomSwitchManager::UseShotgun);
  t.op("UseWoodenSpear", &WeapomSwitchManager::UseWoodenSpear);
}

SEA_REGISTER(WeapomSwitchManager);

}  // namespace sea
