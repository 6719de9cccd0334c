// Going ashore and back: the two sets of objects, the character put at the
// boat each time, only where there is land, and the suspension riding on its
// wheel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "engine/core/shell/Log.h"
#include "platform/physics.h"
#include "platform/scenes.h"
#include "platform/ui.h"
#include "setup/KitController.h"
#include "setup/MarlinorSuspension.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Whole lists are compared in the tests, so an expected list must name its objects in this order.
const std::vector<std::string> kSwitched = {"/CarCamera", "/Holder/Boat", "/BoatGUI", "/ManHolder/Man",
                                            "/FirstPerson", "/FpsHud", "/FpsCanvas", "/FpsControls",
                                            "/ManButton", "/BoatButton"};

// Reads each object's own switch, not its parents'. All the paths must exist, since a missing one
// fails the look-up instead of counting as off.
std::vector<std::string> activeOnes() {
  std::vector<std::string> out;
  for (const auto& p : kSwitched)
    if (testing::findOrFail(p).activeSelf()) out.push_back(p);
  return out;
}

// Builds a small world by hand: one boat with a seat, one character with a view point, and a strip
// of land. The tests call the controller directly and compare which objects are on.
class BoatAndFoot : public ::testing::Test {
 protected:
  void SetUp() override {
    World& w = engine->world();
    // Created inactive so that the controller does not start before its fields are filled in; it
    // is switched on at the end of the set-up.
    SceneObject& root = w.create("Kit", nullptr, false);
    kit = &root.addComponent<KitController>();
    SceneObject& holder = w.create("Holder");
    boat = &w.create("Boat", &holder);
    boat->transform().setPosition({10, 0.5f, 20});
    // The seat is the landing mark. With the boat unturned at (10, 0.5, 20) it lies at (10, 1.5,
    // 22).
    w.create("Seat", boat).transform().setLocalPosition({0, 1, 2});
    SceneObject& man = w.create("Man", &w.create("ManHolder"));
    // The view point sits 1.6 above the character's origin, and the first-person object is
    // expected there after a switch.
    w.create("View", &man).transform().setLocalPosition({0, 1.6f, 0});
    kit->PlayerHolder = &holder;
    kit->ManHolder = findPath("/ManHolder");
    kit->KestoCamera = &w.create("CarCamera");
    kit->KestoGUI = &w.create("BoatGUI");
    kit->firstPerson = &w.create("FirstPerson");
    kit->firstPersonGUI = &w.create("FpsHud");
    kit->fpsCanvas = &w.create("FpsCanvas");
    kit->fstpController = &w.create("FpsControls");
    kit->manBTN = &w.create("ManButton");
    kit->manBTN->addComponent<Button>();
    kit->boatBTN = &w.create("BoatButton");
    // Land 0.3 above the sea from z 0 to 100; beyond it the sea.
    SceneObject& ground = w.create("Ground");
    // The box is 1 high and centred at -0.2, so its top is at -0.2 + 0.5 = 0.3. It is 400 wide,
    // which covers x from -200 to 200 and so both boat positions used ashore.
    ground.transform().setPosition({0, -0.2f, 50});
    ground.transform().setLocalScale({400, 1, 100});
    ground.addComponent<BoxCollider>();
    // From here the controller runs; the few frames after it let it find the boat and set the
    // first state before a test begins.
    root.setActive(true);
    engine.runFor(0.05);
  }
  // Tells whether the button can be pressed, not whether it is shown: at sea it stays visible but
  // greyed out.
  bool offered() const { return kit->manBTN->getComponent<Button>()->interactable; }
  testing::TestEngine engine;
  KitController* kit = nullptr;
  SceneObject* boat = nullptr;
};

TEST_F(BoatAndFoot, StartsInTheBoat) {
  EXPECT_EQ(kit->Player.get(), boat);
  EXPECT_EQ(activeOnes(), (std::vector<std::string>{"/CarCamera", "/Holder/Boat", "/BoatGUI", "/ManButton"}));
}

TEST_F(BoatAndFoot, EachSwitchToFootPutsTheCharacterAtTheBoat) {
  const std::vector<std::string> onFoot = {"/ManHolder/Man", "/FirstPerson", "/FpsHud", "/FpsCanvas", "/FpsControls",
                                           "/BoatButton"};
  // Turned by 90 degrees, the seat's offset (0, 1, 2) becomes (2, 1, 0) in the world. An offset
  // added without the boat's rotation would fail here.
  boat->transform().setEulerAngles({0, 90, 0});
  // The second round moves the boat, so a landing place remembered from the first switch would be
  // caught. Both places are over the land, without which the switch is refused.
  for (Vec3 boatAt : {Vec3{10, 0.5f, 20}, Vec3{-40, 0.5f, 70}}) {
    boat->transform().setPosition(boatAt);
    kit->FirstPersonActivate();
    // For the first position this gives (12, 1.5, 20), and the first-person object belongs at (12,
    // 3.1, 20).
    const Vec3 seat = boatAt + Vec3{2, 1, 0};  // the seat, turned with the boat
    EXPECT_NEAR(distance(testing::findOrFail("/ManHolder/Man").transform().position(), seat), 0, 1e-4f);
    EXPECT_NEAR(distance(testing::findOrFail("/FirstPerson").transform().position(), seat + Vec3{0, 1.6f, 0}), 0, 1e-4f);
    EXPECT_NEAR(angle(testing::findOrFail("/FirstPerson").transform().rotation(), boat->transform().rotation()), 0, 0.01f);
    EXPECT_EQ(activeOnes(), onFoot);
    kit->FirstPersonActivate();  // twice in a row: the same place, the same set
    EXPECT_NEAR(distance(testing::findOrFail("/ManHolder/Man").transform().position(), seat), 0, 1e-4f);
    EXPECT_EQ(activeOnes(), onFoot);
    // Goes back aboard so that the next round is again a real switch from boat to foot.
    kit->BoatControllerActivate();
  }
}

// The character is moved away from the landing first; otherwise a return that put it back at the
// seat would go unnoticed. The positions are compared exactly because going aboard must not write
// to them.
TEST_F(BoatAndFoot, BackToTheBoatLeavesTheCharacterWhereItStood) {
  kit->FirstPersonActivate();
  SceneObject* man = &testing::findOrFail("/ManHolder/Man");
  man->transform().setPosition({50, 0, 50});
  kit->BoatControllerActivate();
  EXPECT_FALSE(man->activeSelf());
  EXPECT_EQ(man->transform().position(), (Vec3{50, 0, 50}));
  EXPECT_EQ(boat->transform().position(), (Vec3{10, 0.5f, 20}));
  EXPECT_TRUE(boat->activeSelf());
}

// The character that stands for the player stays with the player ashore:
// left at the landing it stood in the first view and behind the player.
TEST_F(BoatAndFoot, AshoreTheCharacterWalksWithThePlayer) {
  kit->FirstPersonActivate();
  SceneObject& player = testing::findOrFail("/FirstPerson");
  SceneObject& man = testing::findOrFail("/ManHolder/Man");
  player.transform().setPosition({30, 0.3f, 40});
  player.transform().setEulerAngles({0, 45, 0});
  // The character is brought along by the per-frame update, so its place is right only after a
  // frame has run.
  engine->frame();
  EXPECT_NEAR(distance(man.transform().position(), {30, 0.3f, 40}), 0, 1e-4f);
  EXPECT_NEAR(angle(man.transform().rotation(), player.transform().rotation()), 0, 0.01f);
  kit->BoatControllerActivate();
  // Moves the first-person object while aboard, to show that the following ends with the switch
  // and not merely because nothing moved.
  player.transform().setPosition({0, 0, 0});
  engine->frame();
  EXPECT_NEAR(distance(man.transform().position(), {30, 0.3f, 40}), 0, 1e-4f) << "aboard it stays where it stood";
}

TEST_F(BoatAndFoot, GoesAshoreOnlyWhereThereIsLand) {
  // The seat (the landing mark) over land, over deep sea, and the boat gone.
  EXPECT_TRUE(offered());
  EXPECT_TRUE(kit->LandAhead());
  // Puts the seat at z 302, far beyond the land's edge at z 100.
  boat->transform().setPosition({10, 0.5f, 300});
  // The button follows the boat's position once a frame, so a move shows on it only after the next
  // one.
  engine->frame();
  EXPECT_FALSE(offered()) << "at sea the leave-boat button is greyed out";
  // Calls the switch directly, past the greyed button: the controller checks for land itself and
  // changes none of the objects.
  kit->FirstPersonActivate();
  EXPECT_EQ(activeOnes(), (std::vector<std::string>{"/CarCamera", "/Holder/Boat", "/BoatGUI", "/ManButton"}))
      << "at sea the player stays aboard";
  EXPECT_TRUE(engine->log().contains("这里没有陆地"));
  // Back over land the button works again, so the refusal leaves nothing locked.
  boat->transform().setPosition({10, 0.5f, 20});
  engine->frame();
  EXPECT_TRUE(offered());
}

TEST_F(BoatAndFoot, TheBoatThatIsThereIsTheOneLeft) {
  // The vehicle set-up destroys the hull held before the two-second look-up:
  // the character goes to the one left.
  SceneObject& kept = engine->world().create("Kept", &testing::findOrFail("/Holder"));
  kept.transform().setPosition({-30, 0.5f, 60});
  // This seat has no offset, so the character is expected exactly at the boat's own position.
  engine->world().create("Seat", &kept);
  // After this the fixture's boat pointer must not be used. The frame that follows lets the
  // removal take effect before the switch looks for a boat.
  destroy(*boat);
  engine->frame();
  kit->FirstPersonActivate();
  EXPECT_EQ(kit->Player.get(), &kept);
  EXPECT_NEAR(distance(testing::findOrFail("/ManHolder/Man").transform().position(), {-30, 0.5f, 60}), 0, 1e-4f);
}

// The first boat is still there, so only a fresh look-up that takes the holder's first child can
// change the choice; that is why the spare is moved to the front.
TEST_F(BoatAndFoot, TheBoatIsLookedUpAgainTwoSecondsIn) {
  SceneObject& spare = engine->world().create("Spare", &testing::findOrFail("/Holder"));
  spare.transform().setAsFirstSibling();
  // With the 0.05 seconds already run in the set-up, this passes the two-second mark.
  engine.runFor(2.0);
  EXPECT_EQ(kit->Player.get(), &spare);
}

// Wheel and body share a parent, so their local heights compare directly: -0.32 + 0.32 = 0. The
// body starts at 9 to show that the height is set, and its x and z differ from the wheel's to show
// that those are left alone.
TEST(Suspension, RidesThirtyTwoCentimetresAboveItsWheel) {
  testing::TestEngine engine;
  World& w = engine->world();
  SceneObject& car = w.create("Car");
  SceneObject& wheel = w.create("Wheel", &car);
  wheel.transform().setLocalPosition({1, -0.32f, 3});
  SceneObject& body = w.create("Body", &car);
  body.transform().setLocalPosition({4, 9, 5});
  body.addComponent<MarlinorSuspension>().wheel = &wheel;
  engine.runFor(0.05);
  EXPECT_NEAR(body.transform().localPosition().y, 0, 1e-6f);
  EXPECT_EQ(body.transform().localPosition().x, 4);
  EXPECT_EQ(body.transform().localPosition().z, 5);
}

}  // namespace
}  // namespace sea
