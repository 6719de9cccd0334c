// The weapons shop's till: shows the stored cash balance and, per weapon,
// either its buy button with the price or its play button once owned; a
// purchase takes the price off the stored balance and marks the weapon
// owned. The revolver is owned from the first opening of the shop on.
#pragma once

#include "platform/script.h"
#include "platform/ui.h"

namespace sea {

class WeaponSelection : public Script {
 public:
  Ref<Text> plyerCash;
  Ref<SceneObject> outOfCash;
  Ref<SceneObject> WeaponHolder;  // the shop controls hidden while outOfCash shows

  // Ownership flags as read from the keys of the same names.
  int BowLocked = 0, HuntingRifleLocked = 0, IronSpearLocked = 0, RifleLocked = 0, RevolverLocked = 0,
      ShotgunLocked = 0, WoodenSpearLocked = 0;

  int BowPrice = 2000, RiflePrice = 4000, ShotgunPrice = 6000, HuntingRiflePrice = 8000,
      WoodenSpearPrice = 10000, IrondSpearPrice = 12000, RevolverPrice = 0;

  // Button sets 1 … 6: bow, assault rifle, shotgun, hunting rifle, wooden spear, iron spear.
  Ref<SceneObject> buyBTN1, buyBTN2, buyBTN3, buyBTN4, buyBTN5, buyBTN6;
  Ref<SceneObject> playBTN1, playBTN2, playBTN3, playBTN4, playBTN5, playBTN6;
  Ref<SceneObject> priceBTN1, priceBTN2, priceBTN3, priceBTN4, priceBTN5, priceBTN6;

  void onCreate() override;
  void onStart() override;

  void unlockWeaponBow();
  void unlockWeaponRifle();
  void unlockWeaponShotgun();
  void unlockWeaponHuntingRifle();
  void unlockWeaponWoodenSpear();
  void unlockWeaponIrondSpear();
  void unlockWeaponRevolver();

  void unLockBow();
  void unlockRifle();
  void unlockShotgun();
  void unlockHuntingRifle();
  void unlockWoodenSpear();
  void unlockIronSpear();

  void ShowOutOfCash();
  void backToSelection();

  static void describe(TypeInfo<WeaponSelection>& t);

  struct Weapon;  // one row of the shop's table (WeaponSelection.cpp)

 private:
  // Revolver owned, balance shown, all six button sets updated.
  void showShop();
  void buy(const Weapon& weapon);
  void showButtonSet(const Weapon& weapon);
};

}  // namespace sea
