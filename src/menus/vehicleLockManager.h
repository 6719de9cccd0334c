// The vehicle shop's till: shows the stored cash balance and, per boat,
// either its buy button with the price or its play button once bought; a
// purchase takes the price off the stored balance (through the in-level
// copy GameManager::PLAYER_CASH) and marks the boat bought.
#pragma once

#include "platform/script.h"
#include "platform/ui.h"

namespace sea {

class vehicleLockManager : public Script {
 public:
  Ref<Text> plyerCash;
  Ref<SceneObject> outOfCash;
  Ref<SceneObject> truckHolder;  // the shop controls hidden while outOfCash shows

  // Bought flags of vehicles 0 … 3, as read from "firstLocked" … "forthLocked".
  int firstTruckIsLocked = 0, secondTruckIsLocked = 0, thridTruckIsLocked = 0, forthTruckIsLocked = 0;
  int firstTruckPrice = 5000, secondTruckPrice = 10000, thirdTruckPrice = 15000, forthTruckPrice = 25000;

  // Button set n belongs to vehicle n - 1.
  Ref<SceneObject> buyBTN1, buyBTN2, buyBTN3, buyBTN4;
  Ref<SceneObject> playBTN1, playBTN2, playBTN3, playBTN4;
  Ref<SceneObject> priceBTN1, priceBTN2, priceBTN3, priceBTN4;

  void onCreate() override;
  void onStart() override;

  void unlockVehicleONE();
  void unlockVehicleTWO();
  void unlockVehicleThird();
  void unlockVehicleForth();

  void unlockFirstTruck();
  void unlockSecondTruck();
  void unlockThirdTruck();
  void unlockForthTruck();

  void ShowOutOfCash();
  void backToSelection();

  static void describe(TypeInfo<vehicleLockManager>& t);

  struct Vehicle;  // one row of the shop's table (vehicleLockManager.cpp)

 private:
  // Balance shown, all four button sets updated.
  void showShop();
  void buy(const Vehicle& vehicle);
  void showButtonSet(const Vehicle& vehicle);
};

}  // namespace sea
