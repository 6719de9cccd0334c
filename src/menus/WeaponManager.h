// The weapons shop's carousel: one weapon model and its description at a
// time. Moving left wraps from the first weapon to the last; moving right
// stops at the last. Also the scene's navigation buttons.
#pragma once

#include <string>
#include <vector>

#include "platform/script.h"

namespace sea {

class WeaponManager : public Script {
 public:
  std::vector<Ref<SceneObject>> weapons;       // the seven models, 0 … 6
  std::vector<Ref<SceneObject>> descriptions;  // their description panels
  int index = 0;
  std::string levelName;  // where WeaponSelection() leads on

  void onCreate() override;

  void moveLeft();
  void moveRight();
  void showAndHide(int number);
  void changeDiscription(int number);
  void WeaponSelection();
  void backToMain();
  // On to the level selection with the boat already chosen (vehicle 0 until one is).
  void toLevelSelection();
  void backToShop();

  static void describe(TypeInfo<WeaponManager>& t);

 private:
  void show(int number);
};

}  // namespace sea
