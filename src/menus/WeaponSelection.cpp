// The weapons shop's till.
#include "menus/WeaponSelection.h"

#include "menus/ShopDisplay.h"
#include "progress/ProgressKeys.h"

namespace sea {

using W = WeaponSelection;
using SetRef = Ref<SceneObject> W::*;

// Sells weapons against the stored cash balance and keeps each button set in step with ownership.
// Each table row ties a weapon's storage key to the members holding its flag, price and buttons,
// so one buy() and one showButtonSet() serve all weapons. onCreate() loads the flags from storage
// before onStart() draws from them. A purchase then changes the stored balance, the flag and the
// stored key together and redraws through showShop(). When the cash falls short, ShowOutOfCash()
// swaps the shop controls for a notice until backToSelection() swaps them back.
struct WeaponSelection::Weapon {
  const char* name;
  keys::Key key;
  // Despite the member names, 1 means owned: buy() writes 1 here and to the key. Being a pointer
  // to member, it is applied to the current instance with this->*, so the constant rows hold no
  // state of their own.
  int W::*flag;
  int W::*price;
  // Set all three or none: showButtonSet() tests only buy before it uses the other two.
  SetRef buy, play, priceLabel;  // null for the revolver, which has no button set
};

namespace {

// Places of the weapons in keys::weapons.
enum { kBow, kHuntingRifle, kIronSpear, kRifle, kRevolver, kShotgun, kWoodenSpear };
// Ties the enum to the order of keys::weapons. If either is reordered alone the build stops,
// instead of one weapon's purchase being stored under another's key.
static_assert(keys::weapons[kBow].key == "BowLocked" && keys::weapons[kHuntingRifle].key == "HuntingRifleLocked" &&
              keys::weapons[kIronSpear].key == "IronSpearLocked" && keys::weapons[kRifle].key == "RifleLocked" &&
              keys::weapons[kRevolver].key == "RevolverLocked" && keys::weapons[kShotgun].key == "ShotgunLocked" &&
              keys::weapons[kWoodenSpear].key == "WoodenSpearLocked");

const W::Weapon bow{"the bow", keys::weapons[kBow].key, &W::BowLocked, &W::BowPrice,
                    &W::buyBTN1, &W::playBTN1, &W::priceBTN1};
// Key places and button numbers run in different orders: this rifle is place 3 among the keys but
// button set 2. Each row has to name both explicitly.
const W::Weapon rifle{"the assault rifle", keys::weapons[kRifle].key, &W::RifleLocked, &W::RiflePrice,
                      &W::buyBTN2, &W::playBTN2, &W::priceBTN2};
const W::Weapon shotgun{"the shotgun", keys::weapons[kShotgun].key, &W::ShotgunLocked, &W::ShotgunPrice,
                        &W::buyBTN3, &W::playBTN3, &W::priceBTN3};
const W::Weapon huntingRifle{"the hunting rifle", keys::weapons[kHuntingRifle].key, &W::HuntingRifleLocked,
                             &W::HuntingRiflePrice, &W::buyBTN4, &W::playBTN4, &W::priceBTN4};
const W::Weapon woodenSpear{"the wooden spear", keys::weapons[kWoodenSpear].key, &W::WoodenSpearLocked,
                            &W::WoodenSpearPrice, &W::buyBTN5, &W::playBTN5, &W::priceBTN5};
const W::Weapon ironSpear{"the iron spear", keys::weapons[kIronSpear].key, &W::IronSpearLocked,
                          &W::IrondSpearPrice, &W::buyBTN6, &W::playBTN6, &W::priceBTN6};
// The null button members make showButtonSet() pass over this row, while onCreate() and buy()
// still use its flag, key and price.
const W::Weapon revolver{"the revolver", keys::weapons[kRevolver].key, &W::RevolverLocked, &W::RevolverPrice,
                         nullptr, nullptr, nullptr};

// Every weapon, for reading the flags; and the button sets in the order the shop updates them.
const W::Weapon* const kAllWeapons[] = {&bow, &rifle, &shotgun, &huntingRifle, &woodenSpear, &ironSpear, &revolver};
// Leaves out the revolver, which has no buttons to update. A new weapon with a button set has to
// be added here as well as to kAllWeapons, or its buttons are not refreshed by showShop().
const W::Weapon* const kUpdateOrder[] = {&bow, &huntingRifle, &ironSpear, &rifle, &shotgun, &woodenSpear};

}  // namespace

void WeaponSelection::onCreate() {
  // Runs over kAllWeapons rather than kUpdateOrder so that the revolver's flag is read too.
  for (const Weapon* w : kAllWeapons) this->*(w->flag) = Prefs::getInt(w->key);
}

void WeaponSelection::onStart() { showShop(); }

void WeaponSelection::showShop() {
  // Runs on every refresh, including the one after a purchase; writing the same 1 again leaves the
  // stored value as it was.
  Prefs::setInt(revolver.key, 1);
  plyerCash->text = storedBalanceText();
  for (const Weapon* w : kUpdateOrder) showButtonSet(*w);
}

void WeaponSelection::showButtonSet(const Weapon& w) {
  // Applying a null member pointer would be undefined behaviour, so the test has to come before
  // the call.
  if (w.buy) showOwnership(this->*(w.flag), this->*(w.buy), this->*(w.play), this->*(w.priceLabel));
}

// Checks come first and writes last, so each early return leaves balance, flag and key as they
// were. With 5000 stored, the assault rifle at 4000 leaves 1000; the shotgun at 6000 then ends at
// the out-of-cash notice. A balance equal to the price is enough.
void WeaponSelection::buy(const Weapon& w) {
  const int price = this->*(w.price);
  if (!mayBuy(w.name, price, this->*(w.flag))) return;
  // Read from storage at the moment of purchase, not from the label on screen, so money spent in
  // the vehicle shop under the same key is counted.
  const int balance = Prefs::getInt(keys::playerCash);
  if (balance < price) {
    ShowOutOfCash();
    return;
  }
  Prefs::setInt(keys::playerCash, balance - price);
  // Both copies are needed: the buttons are drawn from the flag, while the stored key is what
  // onCreate() reads the next time the shop opens.
  this->*(w.flag) = 1;
  Prefs::setInt(w.key, 1);
  showButtonSet(w);
  // Needed for the balance text, which showButtonSet() does not touch.
  showShop();
}

// Entry points without parameters, one per weapon, because describe() registers each purchase as
// an operation under its own name.
void WeaponSelection::unlockWeaponBow() { buy(bow); }
void WeaponSelection::unlockWeaponRifle() { buy(rifle); }
void WeaponSelection::unlockWeaponShotgun() { buy(shotgun); }
void WeaponSelection::unlockWeaponHuntingRifle() { buy(huntingRifle); }
void WeaponSelection::unlockWeaponWoodenSpear() { buy(woodenSpear); }
void WeaponSelection::unlockWeaponIrondSpear() { buy(ironSpear); }
void WeaponSelection::unlockWeaponRevolver() { buy(revolver); }

// In spite of their names, these six only redraw one button set from its current flag; they take
// no cash and change no ownership.
void WeaponSelection::unLockBow() { showButtonSet(bow); }
void WeaponSelection::unlockRifle() { showButtonSet(rifle); }
void WeaponSelection::unlockShotgun() { showButtonSet(shotgun); }
void WeaponSelection::unlockHuntingRifle() { showButtonSet(huntingRifle); }
void WeaponSelection::unlockWoodenSpear() { showButtonSet(woodenSpear); }
void WeaponSelection::unlockIronSpear() { showButtonSet(ironSpear); }

// Changes only what is visible. buy() calls it before any write, so the balance is still whole
// when the player returns.
void WeaponSelection::ShowOutOfCash() {
  WeaponHolder->setActive(false);
  outOfCash->setActive(true);
}

void WeaponSelection::backToSelection() {
  WeaponHolder->setActive(true);
  outOfCash->setActive(false);
}

void WeaponSelection::describe(TypeInfo<WeaponSelection>& t) {
  // Members are registered under string names, and some spellings are irregular, such as
  // "plyerCash" and "IrondSpearPrice". Renaming a member in the class leaves its registered name
  // unchanged.
  t.field("plyerCash", &W::plyerCash);
  t.field("outOfCash", &W::outOfCash);
  t.field("WeaponHolder", &W::WeaponHolder);
  t.field("BowLocked", &W::BowLocked);
  t.field("HuntingRifleLocked", &W::HuntingRifleLocked);
  t.field("IronSpearLocked", &W::IronSpearLocked);
  t.field("RifleLocked", &W::RifleLocked);
  t.field("RevolverLocked", &W::RevolverLocked);
  t.field("ShotgunLocked", &W::ShotgunLocked);
  t.field("WoodenSpearLocked", &W::WoodenSpearLocked);
  t.field("BowPrice", &W::BowPrice);
  t.field("RiflePrice", &W::RiflePrice);
  t.field("ShotgunPrice", &W::ShotgunPrice);
  t.field("HuntingRiflePrice", &W::HuntingRiflePrice);
  t.field("WoodenSpearPrice", &W::WoodenSpearPrice);
  t.field("IrondSpearPrice", &W::IrondSpearPrice);
  t.field("RevolverPrice", &W::RevolverPrice);
  // The position in these three arrays decides the registered number, so the entries have to stay
  // in ascending order.
  const SetRef buys[] = {&W::buyBTN1, &W::buyBTN2, &W::buyBTN3, &W::buyBTN4, &W::buyBTN5, &W::buyBTN6};
  const SetRef plays[] = {&W::playBTN1, &W::playBTN2, &W::playBTN3, &W::playBTN4, &W::playBTN5, &W::playBTN6};
  const SetRef prices[] = {&W::priceBTN1, &W::priceBTN2, &W::priceBTN3,
                           &W::priceBTN4, &W::priceBTN5, &W::priceBTN6};
  for (int i = 0; i < 6; ++i) {
    // Numbers start at 1: i = 0 registers buyBTN1, playBTN1 and priceBTN1.
    const std::string n = std::to_string(i + 1);
    t.field("buyBTN" + n, buys[i]);
    t.field("playBTN" + n, plays[i]);
    t.field("priceBTN" + n, prices[i]);
  }
  t.op("unlockWeaponBow", &W::unlockWeaponBow);
  t.op("unlockWeaponRifle", &W::unlockWeaponRifle);
  t.op("unlockWeaponShotgun", &W::unlockWeaponShotgun);
  t.op("unlockWeaponHuntingRifle", &W::unlockWeaponHuntingRifle);
  t.op("unlockWeaponWoodenSpear", &W::unlockWeaponWoodenSpear);
  t.op("unlockWeaponIrondSpear", &W::unlockWeaponIrondSpear);
  t.op("unlockWeaponRevolver", &W::unlockWeaponRevolver);
  t.op("unLockBow", &W::unLockBow);
  t.op("unlockRifle", &W::unlockRifle);
  t.op("unlockShotgun", &W::unlockShotgun);
  t.op("unlockHuntingRifle", &W::unlockHuntingRifle);
  t.op("unlockWoodenSpear", &W::unlockWoodenSpear);
  t.op("unlockIronSpear", &W::unlockIronSpear);
  t.op("ShowOutOfCash", &W::ShowOutOfCash);
  t.op("backToSelection", &W::backToSelection);
}

SEA_REGISTER(WeaponSelection);

}  // namespace sea
