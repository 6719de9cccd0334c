// The weapon kept by number.
#include "survival/WeapomSwitchManager.h"

#include <array>

#include "platform/scenes.h"

namespace sea {

// Applies the static weapon number at start, so it must be set before then. switchManager and the
// Use methods all end in keep, which activates one object and destroys the rest; the choice is
// one-way, as nothing here creates a destroyed weapon again.
void WeapomSwitchManager::onStart() { switchManager(SELECTED_WEAPON); }

void WeapomSwitchManager::switchManager(int levelNumber) {
  switch (levelNumber) {
    case 0: UseBow(); break;
    case 1: UseHuntingRifle(); break;
    case 2: UseIronSpear(); break;
    case 3: UseRifle(); break;
    case 4: UseRevolver(); break;
    case 5: UseShotgun(); break;
    case 6: UseWoodenSpear(); break;
    // An unknown number such as 7 must stop here, because keep indexes its array without a range
    // check.
    default: break;
  }
}

void WeapomSwitchManager::keep(int number) {
  // The order is the numbering used by switchManager and the Use methods; moving an entry makes a
  // number keep the wrong weapon. Pointers to the members are stored, so no Ref is copied.
  const std::array<Ref<SceneObject>*, 7> weapons = {&Bow, &HuntingRifle, &IronSpear, &Rifle,
                                                    &Revolver, &Shotgun, &WoodenSpear};
  if (SceneObject* kept = weapons[number]->get()) kept->setActive(true);
  // For number 3 the Rifle stays and indices 0 to 2 and 4 to 6 are destroyed; empty references are
  // skipped.
  for (int i = 0; i < 7; ++i)
    if (SceneObject* other = weapons[i]->get(); other && i != number) destroy(*other);
}

void WeapomSwitchManager::describe(TypeInfo<WeapomSwitchManager>& t) {
  // Registered as a global because the number is static and shared by all instances.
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
