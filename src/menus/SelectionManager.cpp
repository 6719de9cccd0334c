// The vehicle shop's carousel and the choice of boat.
#include "menus/SelectionManager.h"

#include <string>

#include "menus/ShopDisplay.h"
#include "setup/TruckSwitchManager.h"

namespace sea {

namespace {
// Steps through the boats and their descriptions by one shared number, and records the boat the
// player picks. moveLeft and moveRight change `index` and hand it to show, which sets both lists;
// the pick comes in as an argument of its own, so browsing alone changes no choice. The last
// vehicle number bounds both the carousel and the pick.
constexpr int kLastVehicle = 3;
}

void SelectionManager::onCreate() {
  Time::setTimeScale(1.0f);
  boat2Texture->material().setColor(Color{1, 1, 1, 1});
}

void SelectionManager::vehiclesSelection(int num) {
  // Checked before anything is stored, so a refused number leaves both the choice and the scene as
  // they were.
  if (num < 0 || num > kLastVehicle) {
    logError("vehicle shop: there is no vehicle " + std::to_string(num) + " (0 … 3); the choice stays " +
             std::to_string(TruckSwitchManager::SELECTED_TRUCK));
    return;
  }
  TruckSwitchManager::SELECTED_TRUCK = num;
  loadScene(levelName);
}

void SelectionManager::show(int number) {
  showAndHide(number);
  changeDiscription(number);
}

void SelectionManager::moveLeft() {
  index = index - 1;
  // Left of boat 0 comes boat 3: the step gives -1, which is put to 3.
  if (index < 0) index = kLastVehicle;
  show(index);
}

void SelectionManager::moveRight() {
  // From 2 it goes on to 3; from 3 it returns to 0.
  index = index > kLastVehicle - 1 ? 0 : index + 1;
  show(index);
}

// Leaves `index` alone, so a later moveLeft or moveRight still counts from the old place.
void SelectionManager::showAndHide(int number) { showOnly(vehicles, number); }

void SelectionManager::changeDiscription(int number) { showOnly(descriptions, number); }

void SelectionManager::WeaponSelection() { loadScene("WeaponsShop"); }

void SelectionManager::backToMain() { loadScene("StartMenu"); }

void SelectionManager::toLevelSelection() { loadScene("levelSelection"); }

void SelectionManager::describe(TypeInfo<SelectionManager>& t) {
  t.field("vehicles", &SelectionManager::vehicles);
  t.field("descriptions", &SelectionManager::descriptions);
  t.field("boat2Texture", &SelectionManager::boat2Texture);
  t.field("index", &SelectionManager::index);
  t.field("levelName", &SelectionManager::levelName);
  t.op("vehiclesSelection", &SelectionManager::vehiclesSelection);
  t.op("moveLeft", &SelectionManager::moveLeft);
  t.op("moveRight", &SelectionManager::moveRight);
  t.op("showAndHide", &SelectionManager::showAndHide);
  t.op("changeDiscription", &SelectionManager::changeDiscription);
  t.op("WeaponSelection", &SelectionManager::WeaponSelection);
  t.op("backToMain", &SelectionManager::backToMain);
  t.op("toLevelSelection", &SelectionManager::toLevelSelection);
}

SEA_REGISTER(SelectionManager);

}  // namespace sea
