// How the menus lead to each other: every button of the start menu, both
// shops and the level selection that loads a scene reaches the scene it
// should, and each of those screens has a way back to the start menu.
#include <ostream>

#include "menus/MenuScreens.h"
#include "progress/ProgressKeys.h"
#include "support/CaseNames.h"

namespace sea {
namespace {

struct Lead {
  const char* from;
  const char* button;
  const char* to;
  friend std::ostream& operator<<(std::ostream& os, const Lead& l) { return os << l.from << " " << l.button; }
};

const Lead kLeads[] = {
    {"startMenu", "/Canvas/PlayButton", "levelSelection"},
    {"startMenu", "/Canvas/ShopButton", "shop"},
    {"startMenu", "/Canvas/WeaponsShopButton", "WeaponsShop"},
    {"levelSelection", "/Canvas/bg/BackButton", "startMenu"},
    {"levelSelection", "/Canvas/bg/WeaponsButton", "WeaponsShop"},
    {"levelSelection", "/Canvas/bg/Panel/Levels/1", "loading"},
    {"WeaponsShop", "/Canvas/WeaponHolder/MainButton", "startMenu"},
    {"WeaponsShop", "/Canvas/WeaponHolder/ShopButton", "shop"},
    {"WeaponsShop", "/Canvas/WeaponHolder/Descriptions/Revolver/Play", "shop"},
    {"shop", "/Canvas/TruckHolder/MainButton", "startMenu"},
    {"shop", "/Canvas/TruckHolder/WeaponsButton", "WeaponsShop"},
};

class MenuFlow : public testing::MenuScreens, public ::testing::WithParamInterface<Lead> {};

TEST_P(MenuFlow, TheButtonLoadsItsScene) {
  const Lead& lead = GetParam();
  open(lead.from);
  if (std::string(lead.from) == "WeaponsShop") call("/WeaponManager", "WeaponManager", "moveLeft");  // the revolver
  ASSERT_TRUE(press(lead.button));
  settle();
  EXPECT_EQ(activeScene().name, lead.to);
  EXPECT_FALSE(engine->log().contains("scene not loaded"));
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuFlow, ::testing::ValuesIn(kLeads), testing::NamedByPrint());

using CashShopWay = testing::MenuScreens;

TEST_F(CashShopWay, TheOutOfCashPanelOfTheWeaponsShopLeadsToTheCashShop) {
  open("WeaponsShop");
  call("/WeaponSelection", "WeaponSelection", "unlockWeaponBow");
  ASSERT_TRUE(shown("/Canvas/OutOfCash"));
  ASSERT_TRUE(press("/Canvas/OutOfCash/CashButton"));
  settle();
  ASSERT_EQ(activeScene().name, "shop");
  ASSERT_TRUE(press("/Canvas/coins/CashButton"));
  EXPECT_TRUE(shown("/Canvas/Cash_Shop/Cash_Panel/Vedio_Button"));
  EXPECT_FALSE(shown("/Canvas/TruckHolder"));
  ASSERT_TRUE(press("/Canvas/Cash_Shop/Cash_Panel/BackButton"));
  EXPECT_FALSE(shown("/Canvas/Cash_Shop"));
  EXPECT_TRUE(shown("/Canvas/TruckHolder"));
}

}  // namespace
}  // namespace sea
