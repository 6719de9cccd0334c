// The vehicle shop's carousel: one boat and its description at a time,
// wrapping both ways, and the choice of boat: vehiclesSelection records the
// vehicle number in TruckSwitchManager::SELECTED_TRUCK and leads on. Also
// the scene's navigation buttons.
#pragma once

#include <string>
#include <vector>

#include "platform/render.h"
#include "platform/script.h"

namespace sea {

class SelectionManager : public Script {
 public:
  std::vector<Ref<SceneObject>> vehicles;      // the four boats, 0 … 3
  std::vector<Ref<SceneObject>> descriptions;  // their description panels
  Ref<Renderer> boat2Texture;  // a boat whose paint goes back to white when the shop opens
  int index = 0;
  std::string levelName;  // where vehiclesSelection leads on

  void onCreate() override;

  // `num` is the vehicle number 0 … 3; any other is refused (logged).
  void vehiclesSelection(int num);
  void moveLeft();
  void moveRight();
  void showAndHide(int number);
  void changeDiscription(int number);
  void WeaponSelection();
  void backToMain();
  // On to the level selection with the boat already chosen (vehicle 0 until one is).
  void toLevelSelection();

  static void describe(TypeInfo<SelectionManager>& t);

 private:
  void show(int number);
};

}  // namespace sea
