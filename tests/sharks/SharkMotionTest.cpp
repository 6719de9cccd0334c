// The simple movers: the circling pivot, the straight swimmer and the height pin.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "sharks/ChasingSharkPosition.h"
#include "sharks/SharkMoveAround.h"
#include "sharks/sharkMover.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

TEST(SharkMoveAround, SpinsThePivotAboutItsOwnAxes) {
  struct Case {
    float speed;
    Vec3 rates;
    Vec3 startEuler;
    Vec3 turnedEuler;  // turn about the pivot's own axes after one second
  };
  const Case cases[] = {
      {2, {0, 45, 0}, {}, {0, 90, 0}},
      {0, {0, 45, 0}, {}, {0, 0, 0}},  // speed 0 does not turn
      {0.5f, {90, 0, 0}, {}, {45, 0, 0}},
      {1, {0, -30, 0}, {0, 0, 90}, {0, -30, 0}},  // a tilted pivot turns about its tilted axis
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "speed " << c.speed << " rates " << c.rates.x << " " << c.rates.y << " "
                                      << c.rates.z);
    testing::TestEngine engine;
    SceneObject& pivot = engine->world().create("Cube");
    pivot.transform().setEulerAngles(c.startEuler);
    SharkMoveAround& spin = engine->world().create("Spinner").addComponent<SharkMoveAround>();
    spin.cube = &pivot;
    spin.speed = c.speed;
    spin.x = c.rates.x;
    spin.y = c.rates.y;
    spin.z = c.rates.z;
    engine.runFor(1);
    Quat expected = Quat::euler(c.startEuler) * Quat::euler(c.turnedEuler);
    EXPECT_LT(angle(pivot.transform().rotation(), expected), 0.05f);
  }
}

TEST(SharkMoveAround, HungFiveUnitsOutTheSharkCircles) {
  testing::TestEngine engine;
  SceneObject& pivot = engine->world().create("Cube");
  SceneObject& hung = engine->world().create("Shark", &pivot);
  hung.transform().setLocalPosition({5, 0, 0});
  SharkMoveAround& spin = pivot.addComponent<SharkMoveAround>();
  spin.cube = &pivot;
  spin.speed = 1;
  spin.y = 90;
  engine.runFor(1);  // a quarter turn: east to south (clockwise seen from above)
  EXPECT_LT(distance(hung.transform().position(), {0, 0, -5}), 1e-3f);
  engine.runFor(1);
  EXPECT_LT(distance(hung.transform().position(), {-5, 0, 0}), 1e-3f);
}

TEST(SharkMovers, SwimForwardAtSpeedAndHoldTheirHeight) {
  struct Case {
    const char* what;
    Vec3 euler;
    float speed;
    bool pinned;  // a height pin at posy -1.5 on the same object
    Vec3 after;   // from (1, 3, 2), one second later
  };
  const Case cases[] = {
      {"facing east", {0, 90, 0}, 4, false, {5, 3, 2}},
      {"nose down 30° facing east", {30, 90, 0}, 4, false, {4.464102f, 1, 2}},
      {"nose down, pinned", {30, 90, 0}, 4, true, {4.464102f, -1.5f, 2}},
      {"still, pinned", {0, 0, 0}, 0, true, {1, -1.5f, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TestEngine engine;
    SceneObject& fish = engine->world().create("Shark");
    fish.transform().setPosition({1, 3, 2});
    fish.transform().setEulerAngles(c.euler);
    fish.addComponent<sharkMover>().speed = c.speed;
    if (c.pinned) fish.addComponent<ChasingSharkPosition>().posy = -1.5f;
    engine.runFor(1);
    EXPECT_LT(distance(fish.transform().position(), c.after), 2e-3f);
  }
}

}  // namespace
}  // namespace sea
