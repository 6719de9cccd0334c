// The vehicle shop's till.
#include "menus/vehicleLockManager.h"

#include <string>

#include "menus/ShopDisplay.h"
#include "progress/GameManager.h"
#include "progress/ProgressKeys.h"

namespace sea {

using V = vehicleLockManager;
using SetRef = Ref<SceneObject> V::*;

// Sells the four vehicles against the stored cash balance, with one table row per vehicle joining
// its number to its flag, price and buttons. onCreate() fills the flags from storage, and
// onStart() draws the balance and the buttons from them. A purchase goes through buy(), which
// works on GameManager::PLAYER_CASH, writes the result back to storage, marks the vehicle bought
// and redraws the shop. Too little cash leads to ShowOutOfCash() instead, and backToSelection()
// returns from there.
struct vehicleLockManager::Vehicle {
  // Selects the storage key, appears in the name given to mayBuy(), and plus one gives the number
  // in the registered button names.
  int number;  // the vehicle number, 0 … 3
  // 1 means bought, although the members are named as locked.
  int V::*flag;
  int V::*price;
  SetRef buy, play, priceLabel;
};

namespace {

// Row position and number have to agree: the operations pick a row by position, while boughtKey()
// picks the key by number.
const V::Vehicle kVehicles[] = {
    {0, &V::firstTruckIsLocked, &V::firstTruckPrice, &V::buyBTN1, &V::playBTN1, &V::priceBTN1},
    {1, &V::secondTruckIsLocked, &V::secondTruckPrice, &V::buyBTN2, &V::playBTN2, &V::priceBTN2},
    {2, &V::thridTruckIsLocked, &V::thirdTruckPrice, &V::buyBTN3, &V::playBTN3, &V::priceBTN3},
    {3, &V::forthTruckIsLocked, &V::forthTruckPrice, &V::buyBTN4, &V::playBTN4, &V::priceBTN4},
};

// The number is used as an index without a range check here, so it has to be a valid place in
// keys::vehicles.
keys::Key boughtKey(const V::Vehicle& v) { return keys::vehicles[size_t(v.number)]; }

}  // namespace

void vehicleLockManager::onCreate() {
  // Has to happen before showShop(), which draws from these flags and does not read storage for
  // them.
  for (const Vehicle& v : kVehicles) this->*(v.flag) = Prefs::getInt(boughtKey(v));
}

void vehicleLockManager::onStart() { showShop(); }

void vehicleLockManager::showShop() {
  plyerCash->text = storedBalanceText();
  for (const Vehicle& v : kVehicles) showButtonSet(v);
}

void vehicleLockManager::showButtonSet(const Vehicle& v) {
  showOwnership(this->*(v.flag), this->*(v.buy), this->*(v.play), this->*(v.priceLabel));
}

// With 12000 stored, vehicle 1 at 10000 leaves 2000; vehicle 2 at 15000 then ends at the
// out-of-cash notice. A balance equal to the price is enough.
void vehicleLockManager::buy(const Vehicle& v) {
  const int price = this->*(v.price);
  if (!mayBuy("vehicle " + std::to_string(v.number), price, this->*(v.flag))) return;
  // Replaces whatever the shared static held with the stored balance, so the check and the
  // subtraction rest on saved cash. The static keeps this value even when the purchase is then
  // refused.
  GameManager::PLAYER_CASH = Prefs::getInt(keys::playerCash);
  if (GameManager::PLAYER_CASH < price) {
    ShowOutOfCash();
    return;
  }
  GameManager::PLAYER_CASH -= price;
  // The balance label and the next purchase both start from storage, so the new amount has to be
  // written before showShop().
  Prefs::setInt(keys::playerCash, GameManager::PLAYER_CASH);
  // The flag drives the buttons now; the key restores the flag when the shop is next created.
  this->*(v.flag) = 1;
  Prefs::setInt(boughtKey(v), 1);
  showShop();
}

void vehicleLockManager::unlockVehicleONE() { buy(kVehicles[0]); }
void vehicleLockManager::unlockVehicleTWO() { buy(kVehicles[1]); }
void vehicleLockManager::unlockVehicleThird() { buy(kVehicles[2]); }
void vehicleLockManager::unlockVehicleForth() { buy(kVehicles[3]); }

// These four redraw one button set from its flag; paying and marking as bought happen only in
// buy().
void vehicleLockManager::unlockFirstTruck() { showButtonSet(kVehicles[0]); }
void vehicleLockManager::unlockSecondTruck() { showButtonSet(kVehicles[1]); }
void vehicleLockManager::unlockThirdTruck() { showButtonSet(kVehicles[2]); }
void vehicleLockManager::unlockForthTruck() { showButtonSet(kVehicles[3]); }

// Hides the shop controls behind the notice; no cash has been taken at this point.
void vehicleLockManager::ShowOutOfCash() {
  truckHolder->setActive(false);
  outOfCash->setActive(true);
}

void vehicleLockManager::backToSelection() {
  truckHolder->setActive(true);
  outOfCash->setActive(false);
}

void vehicleLockManager::describe(TypeInfo<vehicleLockManager>& t) {
  t.field("plyerCash", &V::plyerCash);
  t.field("outOfCash", &V::outOfCash);
  t.field("truckHolder", &V::truckHolder);
  t.field("firstTruckIsLocked", &V::firstTruckIsLocked);
  t.field("secondTruckIsLocked", &V::secondTruckIsLocked);
  t.field("thridTruckIsLocked", &V::thridTruckIsLocked);
  t.field("forthTruckIsLocked", &V::forthTruckIsLocked);
  t.field("firstTruckPrice", &V::firstTruckPrice);
  t.field("secondTruckPrice", &V::secondTruckPrice);
  t.field("thirdTruckPrice", &V::thirdTruckPrice);
  t.field("forthTruckPrice", &V::forthTruckPrice);
  // Takes the button members from the same rows the shop draws with, so names and vehicles cannot
  // drift apart: vehicle 0 registers buyBTN1, playBTN1 and priceBTN1.
  for (const Vehicle& v : kVehicles) {
    const std::string n = std::to_string(v.number + 1);
    t.field("buyBTN" + n, v.buy);
    t.field("playBTN" + n, v.play);
    t.field("priceBTN" + n, v.priceLabel);
  }
  t.op("unlockVehicleONE", &V::unlockVehicleONE);
  t.op("unlockVehicleTWO", &V::unlockVehicleTWO);
  t.op("unlockVehicleThird", &V::unlockVehicleThird);
  t.op("unlockVehicleForth", &V::unlockVehicleForth);
  t.op("unlockFirstTruck", &V::unlockFirstTruck);
  t.op("unlockSecondTruck", &V::unlockSecondTruck);
  t.op("unlockThirdTruck", &V::unlockThirdTruck);
  t.op("unlockForthTruck", &V::unlockForthTruck);
  t.op("ShowOutOfCash", &V::ShowOutOfCash);
  t.op("backToSelection", &V::backToSelection);
}

SEA_REGISTER(vehicleLockManager);

}  // namespace sea
