// The weapons shop's carousel.
#include "menus/WeaponManager.h"

#include "menus/ShopDisplay.h"

namespace sea {

namespace {
// Shows one weapon with its description at a time and leads to other scenes from its buttons.
// moveLeft and moveRight change `index` and pass it to show, which gives both lists the same
// number so that weapon and text stay together.
constexpr int kLastWeapon = 6;
}

void WeaponManager::onCreate() { Time::setTimeScale(1.0f); }

void WeaponManager::show(int number) {
  showAndHide(number);
  changeDiscription(number);
}

void WeaponManager::moveLeft() {
  index = index - 1;
  // From weapon 0 the step gives -1, which is put to 6, the last weapon.
  if (index < 0) index = kLastWeapon;
  show(index);
}

void WeaponManager::moveRight() {
  index = index <= kLastWeapon - 1 ? index + 1 : kLastWeapon;
  show(index);
}

// Does not change `index`, so a later move still counts from the old place.
void WeaponManager::showAndHide(int number) { showOnly(weapons, number); }

void WeaponManager::changeDiscription(int number) { showOnly(descriptions, number); }

// The only scene change here whose target is set by a field; the others name theirs in code.
void WeaponManager::WeaponSelection() { loadScene(levelName); }

void WeaponManager::backToMain() { loadScene("StartMenu"); }

void WeaponManager::toLevelSelection() { loadScene("levelSelection"); }

void WeaponManager::backToShop() { loadScene("shop"); }

void WeaponManager::describe(TypeInfo<WeaponManager>& t) {
  t.field("weapons", &WeaponManager::weapons);
  t.field("descriptions", &WeaponManager::descriptions);
  t.field("index", &WeaponManager::index);
  t.field("levelName", &WeaponManager::levelName);
  t.op("moveLeft", &WeaponManager::moveLeft);
  t.op("moveRight", &WeaponManager::moveRight);
  t.op("showAndHide", &WeaponManager::showAndHide);
  t.op("changeDiscription", &WeaponManager::changeDiscription);
  t.op("WeaponSelection", &WeaponManager::WeaponSelection);
  t.op("backToMain", &WeaponManager::backToMain);
  t.op("toLevelSelection", &WeaponManager::toLevelSelection);
  t.op("backToShop", &WeaponManager::backToShop);
}

SEA_REGISTER(WeaponManager);

}  // namespace sea
