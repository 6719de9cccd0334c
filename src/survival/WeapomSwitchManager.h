// The weapon in hand by number (0 bow, 1 hunting rifle, 2 iron spear, 3
// rifle, 4 revolver, 5 shotgun, 6 wooden spear), chosen from the hotbar:
// `UseX` takes the hotbar slot holding weapon X in hand (and, before the
// player first goes ashore and receives the loadout, waits for it), and
// whichever weapon the player takes in hand (number keys, the wheel, a
// pad's shoulder buttons, a click on the hotbar) becomes SELECTED_WEAPON,
// which lasts from level to level: the next on-foot level starts with it in
// hand. The seven first-person weapon objects all stay in the scene; each
// shows while its weapon is in hand.
#pragma once

#include <array>
#include <string>

#include "platform/script.h"

namespace sea {

class PlayerEventHandler;

class WeapomSwitchManager : public Script {
 public:
  static inline int SELECTED_WEAPON = 0;

  Ref<SceneObject> Bow, HuntingRifle, IronSpear, Rifle, Revolver, Shotgun, WoodenSpear;

  static constexpr int kWeapons = 7;

  void onStart() override;
  void onFrame() override;
  // Any other number than 0 … 6 does nothing.
  void switchManager(int levelNumber);
  void UseBow() { choose(0); }
  void UseHuntingRifle() { choose(1); }
  void UseIronSpear() { choose(2); }
  void UseRifle() { choose(3); }
  void UseRevolver() { choose(4); }
  void UseShotgun() { choose(5); }
  void UseWoodenSpear() { choose(6); }
  // The number of the weapon that item name stands for, or -1.
  int WeaponNumber(const std::string& itemName) const;

  static void describe(TypeInfo<WeapomSwitchManager>& t);

 private:
  std::array<const Ref<SceneObject>*, kWeapons> weapons() const;
  std::string itemName(int number) const;
  PlayerEventHandler* player() const;
  // Takes weapon `number` in hand from the hotbar; false when it is not there.
  bool takeInHand(int number);
  void choose(int number);
  int waitingFor_ = -1;  // a weapon chosen before the loadout came
  bool listening_ = false;
};

}  // namespace sea
