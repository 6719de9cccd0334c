// Keeps one of the seven first-person weapon objects of the level, by the
// static weapon number, and removes the other six.
#pragma once

#include "platform/script.h"

namespace sea {

class WeapomSwitchManager : public Script {
 public:
  static inline int SELECTED_WEAPON = 0;

  Ref<SceneObject> Bow, HuntingRifle, IronSpear, Rifle, Revolver, Shotgun, WoodenSpear;

  void onStart() override;
  // 0 bow, 1 hunting rifle, 2 iron spear, 3 rifle, 4 revolver, 5 shotgun,
  // 6 wooden spear; any other number does nothing.
  void switchManager(int levelNumber);
  void UseBow() { keep(0); }
  void UseHuntingRifle() { keep(1); }
  void UseIronSpear() { keep(2); }
  void UseRifle() { keep(3); }
  void UseRevolver() { keep(4); }
  void UseShotgun() { keep(5); }
  void UseWoodenSpear() { keep(6); }

  static void describe(TypeInfo<WeapomSwitchManager>& t);

 private:
  // Activates weapon `number` and destroys the six others (those still there).
  void keep(int number);
};

}  // namespace sea
