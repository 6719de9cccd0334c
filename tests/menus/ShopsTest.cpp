// Both shops in the real scenes: what they show on opening, purchases at
// and just below the price for every weapon and boat, flags and prices of
// unexpected values, the carousels' wrap rules and the choice of boat.
#include <ostream>

#include "menus/MenuScreens.h"
#include "menus/SelectionManager.h"
#include "menus/WeaponManager.h"
#include "menus/WeaponSelection.h"
#include "menus/vehicleLockManager.h"
#include "platform/render.h"
#include "platform/ui_layout.h"
#include "progress/GameManager.h"
#include "progress/ProgressKeys.h"
#include "setup/TruckSwitchManager.h"
#include "support/CaseNames.h"

namespace sea {
namespace {

const std::string kWeaponOffers = "/Canvas/WeaponHolder/Descriptions/";
const std::string kBoatOffers = "/Canvas/TruckHolder/Descriptions/";

// Where each shop keeps its till and panels.
struct Shop {
  const char* scene;
  const char* tillPath;  // the till's object and type
  // Used as the registered type name when an operation is called by name, so it has to match the
  // script's spelling exactly.
  const char* till;
  const char* holder;  // the controls hidden while out of cash
  const char* outOfCash;
  // Refers to one of the two path constants above, which live as long as the program, so copies of
  // a Shop stay valid.
  const std::string& offers;  // description panels, each holding Buy, Play and Price
};
const Shop kWeaponsShop{"WeaponsShop", "/WeaponSelection", "WeaponSelection", "/Canvas/WeaponHolder",
                        "/Canvas/OutOfCash", kWeaponOffers};
const Shop kVehicleShop{"shop", "/vehicleLockManager", "vehicleLockManager", "/Canvas/TruckHolder",
                        "/Canvas/Cash_Shop", kBoatOffers};

// One item of either shop and what buys it.
struct Item {
  // Points at one of the two constants above. Tests compare this address to pick the items of the
  // open scene, and it survives the copying of items into test parameters.
  const Shop* shop;
  const char* offer;
  const char* buyOp;
  // Despite the word in these keys, a stored 1 or more means the item is owned, and 0 or no entry
  // means it is for sale.
  const char* key;
  // The price the scene is expected to hold. Buying at exactly this balance and failing at one
  // less pins it from both sides: for the Bow, 2000 buys and 1999 does not.
  int price;
  friend std::ostream& operator<<(std::ostream& os, const Item& i) { return os << i.shop->scene << " " << i.key; }
};

// Some tests pick items by position: 1 is the Rifle, 2 the Shotgun, 7 Boat2 and 8 Boat3. Inserting
// or reordering entries means changing those indexes too. The operation names are looked up as
// text, so their odd spellings must stay as they are.
const Item kItems[] = {
    {&kWeaponsShop, "Bow", "unlockWeaponBow", "BowLocked", 2000},
    {&kWeaponsShop, "Rifle", "unlockWeaponRifle", "RifleLocked", 4000},
    {&kWeaponsShop, "Shotgun", "unlockWeaponShotgun", "ShotgunLocked", 6000},
    {&kWeaponsShop, "HuntingRifle", "unlockWeaponHuntingRifle", "HuntingRifleLocked", 8000},
    {&kWeaponsShop, "WoodenSpear", "unlockWeaponWoodenSpear", "WoodenSpearLocked", 10000},
    {&kWeaponsShop, "IronSpear", "unlockWeaponIrondSpear", "IronSpearLocked", 12000},
    {&kVehicleShop, "Boat1", "unlockVehicleONE", "firstLocked", 5000},
    {&kVehicleShop, "Boat2", "unlockVehicleTWO", "secondLocked", 10000},
    {&kVehicleShop, "Boat3", "unlockVehicleThird", "thirdLocked", 15000},
    {&kVehicleShop, "Boat4", "unlockVehicleForth", "forthLocked", 25000},
};

class Shops : public testing::MenuScreens {
 protected:
  // For the first item this gives "/Canvas/WeaponHolder/Descriptions/Bow", under which Buy, Play
  // and Price are found.
  std::string offerOf(const Item& item) { return item.shop->offers + item.offer; }
  // The item's button set, as the till leaves it (its description panel may be hidden).
  bool buyShown(const Item& item) { return activeSelf(offerOf(item) + "/Buy"); }
  bool playShown(const Item& item) { return activeSelf(offerOf(item) + "/Play"); }
  bool priceShown(const Item& item) { return activeSelf(offerOf(item) + "/Price"); }
  // Calls the till's operation directly instead of pressing Buy, so the carousel need not first be
  // turned to the item.
  void buy(const Item& item) { call(item.shop->tillPath, item.shop->till, item.buyOp); }
  std::string balanceText() { return textAt("/Canvas/coins/Text"); }
};

class Purchase : public Shops, public ::testing::WithParamInterface<Item> {};

TEST_P(Purchase, ABalanceEqualToThePriceBuysTheItemAndLeavesNothing) {
  const Item& item = GetParam();
  Prefs::setInt(keys::playerCash, item.price);
  open(item.shop->scene);
  // Establishes that the item starts out for sale; otherwise the checks after the purchase could
  // pass without it having changed anything.
  ASSERT_TRUE(buyShown(item));
  ASSERT_FALSE(playShown(item));
  buy(item);
  // An exact zero shows both that an equal balance is enough and that the full price was taken
  // once.
  EXPECT_EQ(Prefs::getInt(keys::playerCash), 0);
  EXPECT_EQ(Prefs::getInt(item.key), 1);
  EXPECT_EQ(balanceText(), "0");
  EXPECT_FALSE(buyShown(item));
  EXPECT_FALSE(priceShown(item));
  EXPECT_TRUE(playShown(item));
  EXPECT_TRUE(shown(item.shop->holder));
  EXPECT_FALSE(shown(item.shop->outOfCash));

  open(item.shop->scene);  // the purchase is remembered
  EXPECT_TRUE(playShown(item));
  EXPECT_FALSE(buyShown(item));
}

TEST_P(Purchase, ABalanceOneBelowThePriceShowsTheOutOfCashPanelAndWritesNothing) {
  const Item& item = GetParam();
  Prefs::setInt(keys::playerCash, item.price - 1);
  open(item.shop->scene);
  // Taken after opening, because opening the weapons shop itself writes the revolver's flag and
  // would otherwise look like a change made by the failed purchase.
  const auto before = store();
  buy(item);
  // Comparing the whole store catches a write to any key, not just to the balance or this item's
  // flag.
  EXPECT_EQ(store(), before);
  EXPECT_TRUE(shown(item.shop->outOfCash));
  EXPECT_FALSE(shown(item.shop->holder));
  EXPECT_EQ(balanceText(), std::to_string(item.price - 1));
  EXPECT_TRUE(buyShown(item));

  // Leaves the panel through the till's own operation, which has to swap the two panels back.
  call(item.shop->tillPath, item.shop->till, "backToSelection");
  EXPECT_TRUE(shown(item.shop->holder));
  EXPECT_FALSE(shown(item.shop->outOfCash));
}

TEST_P(Purchase, AnOwnedItemIsNotChargedAgain) {
  const Item& item = GetParam();
  // Twice the price, so a second charge would be affordable and would show as a balance of one
  // price.
  Prefs::setInt(keys::playerCash, item.price * 2);
  Prefs::setInt(item.key, 1);
  open(item.shop->scene);
  EXPECT_TRUE(playShown(item));
  buy(item);
  EXPECT_EQ(Prefs::getInt(keys::playerCash), item.price * 2);
  EXPECT_EQ(Prefs::getInt(item.key), 1);
}

INSTANTIATE_TEST_SUITE_P(AllWeaponsAndBoats, Purchase, ::testing::ValuesIn(kItems), testing::NamedByPrint());

TEST_F(Shops, OnAnEmptyStoreTheRevolverIsOwnedAndEverythingElseIsForSale) {
  open("WeaponsShop");
  // Nothing was stored beforehand, so this 1 was written by opening the shop.
  EXPECT_EQ(Prefs::getInt("RevolverLocked"), 1);
  EXPECT_EQ(balanceText(), "0");
  // Only the items of the open scene can be looked up, hence the filter here and again for the
  // boats.
  for (const Item& item : kItems)
    if (item.shop == &kWeaponsShop) {
      EXPECT_TRUE(buyShown(item)) << item;
      EXPECT_TRUE(priceShown(item)) << item;
      EXPECT_FALSE(playShown(item)) << item;
    }
  // The revolver is not in kItems, as it has no price to test, so its path is spelled out.
  EXPECT_TRUE(activeSelf(kWeaponOffers + "Revolver/Play"));

  open("shop");
  EXPECT_EQ(balanceText(), "0");
  for (const Item& item : kItems)
    if (item.shop == &kVehicleShop) {
      EXPECT_TRUE(buyShown(item)) << item;
      EXPECT_FALSE(playShown(item)) << item;
    }
}

TEST_F(Shops, TheRevolverIsOwnedAgainEveryTimeTheShopOpens) {
  // A stored 0 would normally mean not owned; opening the shop has to overwrite it.
  Prefs::setInt("RevolverLocked", 0);
  open("WeaponsShop");
  EXPECT_EQ(Prefs::getInt("RevolverLocked"), 1);
  Prefs::setInt(keys::playerCash, 300);
  script<WeaponSelection>("/WeaponSelection").unlockWeaponRevolver();  // free, and writes 1 again
  EXPECT_EQ(Prefs::getInt(keys::playerCash), 300);
  EXPECT_EQ(Prefs::getInt("RevolverLocked"), 1);
}

TEST_F(Shops, FlagsAboveOneCountAsOwnedAndNegativeFlagsChangeNothing) {
  // The flags fall into three ranges: 1 and above shows Play, 0 shows Buy, and below 0 leaves the
  // buttons as the scene has them, which is for sale. Each shop gets one flag above 1 and one
  // below 0.
  Prefs::setInt("ShotgunLocked", 4);
  Prefs::setInt("RifleLocked", -3);
  Prefs::setInt("thirdLocked", 2);
  Prefs::setInt("secondLocked", -1);
  open("WeaponsShop");
  const Item& shotgun = kItems[2];
  const Item& rifle = kItems[1];
  EXPECT_TRUE(playShown(shotgun));
  EXPECT_FALSE(buyShown(shotgun));
  EXPECT_FALSE(priceShown(shotgun));
  // As the scene made it.
  EXPECT_TRUE(buyShown(rifle));
  EXPECT_TRUE(priceShown(rifle));
  EXPECT_FALSE(playShown(rifle));
  EXPECT_EQ(Prefs::getInt("ShotgunLocked"), 4);  // opening writes only the revolver
  EXPECT_EQ(Prefs::getInt("RifleLocked"), -3);

  open("shop");
  EXPECT_TRUE(playShown(kItems[8]));
  EXPECT_TRUE(buyShown(kItems[7]));
  EXPECT_FALSE(playShown(kItems[7]));
}

TEST_F(Shops, ANegativePriceIsRefusedAndPaysNothing) {
  Prefs::setInt(keys::playerCash, 100);
  open("WeaponsShop");
  // Set after opening, since the price belongs to the script of the loaded scene. A plain balance
  // test would let this through, as 100 is at least -5000, and subtracting the price would raise
  // the balance to 5100.
  script<WeaponSelection>("/WeaponSelection").ShotgunPrice = -5000;
  script<WeaponSelection>("/WeaponSelection").unlockWeaponShotgun();
  open("shop");
  script<vehicleLockManager>("/vehicleLockManager").firstTruckPrice = -1;
  script<vehicleLockManager>("/vehicleLockManager").unlockVehicleONE();
  EXPECT_EQ(Prefs::getInt(keys::playerCash), 100);
  // Asks for the key itself, because reading a missing flag as a number could not be told from a
  // stored 0.
  EXPECT_FALSE(Prefs::hasKey("ShotgunLocked"));
  EXPECT_FALSE(Prefs::hasKey("firstLocked"));
  EXPECT_TRUE(engine->log().contains("below 0; the purchase is refused"));
}

TEST_F(Shops, AVehiclePurchaseTestsTheStoredBalanceNotAStaleInLevelCopy) {
  // The static copy could pay the 5000 for the first boat while the stored 3000 cannot, so a
  // purchase going through here would mean the wrong balance was tested.
  GameManager::PLAYER_CASH = 90000;  // left from an earlier level
  Prefs::setInt(keys::playerCash, 3000);
  open("shop");
  script<vehicleLockManager>("/vehicleLockManager").unlockVehicleONE();
  EXPECT_FALSE(Prefs::hasKey("firstLocked"));
  EXPECT_EQ(Prefs::getInt(keys::playerCash), 3000);

  // The shop is not opened again, so the till has to read the store at the moment of purchase:
  // 5500 - 5000 leaves 500. The static copy and the text on screen must then follow.
  Prefs::setInt(keys::playerCash, 5500);  // a video paid meanwhile
  script<vehicleLockManager>("/vehicleLockManager").unlockVehicleONE();
  EXPECT_EQ(Prefs::getInt(keys::playerCash), 500);
  EXPECT_EQ(GameManager::PLAYER_CASH, 500);
  EXPECT_EQ(textAt("/Canvas/coins/Text"), "500");
}

struct WrapCase {
  const char* scene;
  // One name serves for both, so the object's path is "/" followed by the type name.
  const char* manager;  // the carousel's object and type
  const char* models;   // its list of models
  int from;
  const char* move;
  int to;
  // The expected index is left out of the printed name; scene, move and starting index already
  // tell the cases apart.
  friend std::ostream& operator<<(std::ostream& os, const WrapCase& c) {
    return os << c.scene << " " << c.move << " from " << c.from;
  }
};

class Carousel : public Shops, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Carousel, MovesShowOneModelAndItsDescription) {
  const WrapCase& c = GetParam();
  open(c.scene);
  const std::string path = std::string("/") + c.manager;
  // Sets only the number and leaves the models as opening showed them. The move must therefore put
  // every entry right, not just switch off the one it came from.
  setField(path, c.manager, "index", c.from);
  call(path, c.manager, c.move);
  EXPECT_EQ(field(path, c.manager, "index").asInt(), c.to);
  // Models and descriptions run in parallel, so the same index has to be the one active entry in
  // both lists.
  for (const char* list : {c.models, "descriptions"}) {
    // A list of objects reads back as their scene paths, which is what activeSelf takes.
    const Value::List entries = field(path, c.manager, list).asList();
    for (size_t i = 0; i < entries.size(); ++i)
      EXPECT_EQ(activeSelf(entries[i].asString()), int(i) == c.to) << entries[i].asString();
  }
}

// The last index is 6 for the weapons and 3 for the boats. The step from 5 to 6 checks that the
// stop does not come one early, and the other middle cases are plain steps.
INSTANTIATE_TEST_SUITE_P(
    WrapRules, Carousel,
    ::testing::Values(WrapCase{"WeaponsShop", "WeaponManager", "weapons", 6, "moveRight", 6},  // stops at the last
                      WrapCase{"WeaponsShop", "WeaponManager", "weapons", 0, "moveLeft", 6},   // wraps to the last
                      WrapCase{"WeaponsShop", "WeaponManager", "weapons", 5, "moveRight", 6},
                      WrapCase{"WeaponsShop", "WeaponManager", "weapons", 3, "moveLeft", 2},
                      WrapCase{"shop", "SelectionManager", "vehicles", 3, "moveRight", 0},  // wraps both ways
                      WrapCase{"shop", "SelectionManager", "vehicles", 0, "moveLeft", 3},
                      WrapCase{"shop", "SelectionManager", "vehicles", 2, "moveRight", 3},
                      WrapCase{"shop", "SelectionManager", "vehicles", 1, "moveLeft", 0}),
    testing::NamedByPrint());

TEST_F(Shops, TheArrowButtonsMoveTheCarousels) {
  open("WeaponsShop");
  // The carousel opens on index 0, so one step left wraps to the revolver at the end of the list.
  // In the boat shop one step right goes from Boat1 to Boat2.
  ASSERT_TRUE(press("/Canvas/WeaponHolder/LeftButton"));
  EXPECT_TRUE(shown("/Weapons/Revolver"));
  EXPECT_TRUE(shown(kWeaponOffers + "Revolver"));
  open("shop");
  ASSERT_TRUE(press("/Canvas/TruckHolder/RightButton"));
  EXPECT_TRUE(shown("/Boats/Boat2"));
  EXPECT_FALSE(shown("/Boats/Boat1"));
}

TEST_F(Shops, ThePlayButtonOfABoatChoosesItsVehicleNumberAndLeadsToTheLevelSelection) {
  // Owned, so that the panel offers Play rather than Buy.
  Prefs::setInt("thirdLocked", 1);
  open("shop");
  TruckSwitchManager::SELECTED_TRUCK = 0;
  // Models and descriptions are switched by separate calls, both counting from 0, so Boat3 is 2.
  // The press below must store that same number.
  script<SelectionManager>("/SelectionManager").showAndHide(2);
  script<SelectionManager>("/SelectionManager").changeDiscription(2);
  ASSERT_TRUE(press(kBoatOffers + "Boat3/Play"));
  settle();
  EXPECT_EQ(TruckSwitchManager::SELECTED_TRUCK, 2);
  EXPECT_EQ(activeScene().name, "levelSelection");
}

TEST_F(Shops, ChoosingABoatNeedsNoPurchaseButANumberOutsideTheFourIsRefused) {
  open("shop");
  // Starting at 1 also exposes clamping: 4 pulled back to 3, or -1 raised to 0, would both differ
  // from it.
  TruckSwitchManager::SELECTED_TRUCK = 1;
  auto& selection = script<SelectionManager>("/SelectionManager");
  selection.vehiclesSelection(4);
  selection.vehiclesSelection(-1);
  EXPECT_EQ(TruckSwitchManager::SELECTED_TRUCK, 1);
  // Gives a load requested by a refused choice the frame it needs to show itself.
  settle();
  EXPECT_EQ(activeScene().name, "shop");
  open("shop");
  // Looked up again because opening the scene replaced the script that the earlier reference
  // belonged to.
  script<SelectionManager>("/SelectionManager").vehiclesSelection(3);
  EXPECT_EQ(TruckSwitchManager::SELECTED_TRUCK, 3);
  // The choice is static, so it is put back for the tests that run after this one in the same
  // process.
  TruckSwitchManager::SELECTED_TRUCK = 0;
}

// Where a model is drawn on the 1280×720 screen: the box round its vertices.
Rect onScreen(const Renderer& model) {
  // The limits start inside out so that the first vertex sets all four. A mesh without vertices
  // would keep them and give a box of negative size.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  Mat4 toWorld = model.transform().localToWorldMatrix();
  for (Vec3 v : model.drawnMesh()->vertices()) {
    // The screen size is passed in, so the result is in pixels of that size. The scene must be
    // open first, as its main camera does the projection.
    Vec3 p = Camera::main()->worldToScreenPoint(toWorld.transformPoint(v), {1280, 720});
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The boxes must overlap on both axes. The comparisons are strict, so touching edges do not count:
// a box from 0 to 100 and one starting at 100 are apart.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Each carousel model is drawn in the open, between the arrows: not behind
// the description panel (which would hide it), not up through the title.
TEST_F(Shops, EachModelStandsClearOfItsPanelTheTitleAndTheArrows) {
  // Inside this test the name hides the parameterized fixture of the same name above.
  struct Carousel {
    const char* scene;
    const char* models;
    const char* holder;
  };
  for (const Carousel& c : {Carousel{"WeaponsShop", "/Weapons", "/Canvas/WeaponHolder"},
                            Carousel{"shop", "/Boats", "/Canvas/TruckHolder"}}) {
    open(c.scene);
    SceneObject& models = at(c.models);
    for (size_t i = 0; i < models.childCount(); ++i) {
      SceneObject& model = *models.child(i);
      // Leaves only model i on, so each one is measured as it stands when the carousel shows it.
      for (size_t j = 0; j < models.childCount(); ++j) models.child(j)->setActive(j == i);
      SCOPED_TRACE(model.name());
      Rect drawn = onScreen(testing::componentOrFail<MeshRenderer>(model));
      EXPECT_GE(drawn.x, 0);
      EXPECT_LE(drawn.x + drawn.width, 1280);
      // A model and its description panel share a name, so the model Boat1 is checked against
      // "/Canvas/TruckHolder/Descriptions/Boat1". Renaming one without the other breaks the
      // lookup.
      std::string panel = std::string(c.holder) + "/Descriptions/" + model.name();
      for (const std::string& widget : {panel, std::string("/Canvas/Title"), std::string(c.holder) + "/LeftButton",
                                        std::string(c.holder) + "/RightButton"}) {
        std::optional<Rect> r = ui::screenRect(at(widget));
        // Without a rectangle there is nothing to compare, and the next line would read an empty
        // optional.
        ASSERT_TRUE(r) << widget;
        EXPECT_FALSE(overlap(drawn, *r)) << "drawn at " << drawn.x << "," << drawn.y << " " << drawn.width << "×"
                                         << drawn.height << " over " << widget;
      }
    }
  }
}

TEST_F(Shops, OpeningTheVehicleShopPaintsTheSecondHullWhiteAndRunsAtFullSpeed) {
  // The time scale outlasts a scene load, so a slow value left by a level would carry into the
  // shop unless opening it resets the scale.
  Time::setTimeScale(0.2f);
  open("shop");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  // This is the shared material, so the colour holds for every renderer that uses it, not for this
  // hull alone.
  EXPECT_EQ(script<MeshRenderer>("/Boats/Boat3").sharedMaterial()->color(), (Color{1, 1, 1, 1}));
  // Slowed again because the first shop has already restored the scale; without this the second
  // check would prove nothing.
  Time::setTimeScale(0.1f);
  open("WeaponsShop");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace sea
