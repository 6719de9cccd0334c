// The waypoint path mover: order, speed through the corners, looping, open
// paths, facing, waypoints that are gone, and switching it off.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "kits/waypoints/WaypointMover.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class WaypointKit : public ::testing::Test {
 protected:
  // A mover at the origin on a path through `points`, at 3 units per second.
  WaypointMover& makeMover(const std::vector<Vec3>& points, bool loop) {
    SceneObject& mover = engine->world().create("Visitor");
    auto& m = mover.addComponent<WaypointMover>();
    m.speed = 3;
    m.loop = loop;
    m.turnSpeed = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      SceneObject& w = engine->world().create("Waypoint " + std::to_string(i));
      w.transform().setPosition(points[i]);
      m.waypoints.push_back(&w.transform());
    }
    return m;
  }
  // Runs `frames` frames and lists the waypoint it heads for whenever that changes.
  std::vector<int> targetsOver(WaypointMover& m, int frames) {
    std::vector<int> seen;
    for (int i = 0; i < frames; ++i) {
      engine->frame();
      if (seen.empty() || seen.back() != m.targetIndex()) seen.push_back(m.targetIndex());
    }
    return seen;
  }

  testing::TestEngine engine;
};

// The square 0 → (6,0,0) → (6,0,6) → (0,0,6), 24 units round, 8 s at 3 units/s.
const std::vector<Vec3> kSquare = {{0, 0, 0}, {6, 0, 0}, {6, 0, 6}, {0, 0, 6}};

TEST_F(WaypointKit, AClosedPathIsFollowedInOrderRoundAndRound) {
  WaypointMover& m = makeMover(kSquare, true);
  std::vector<int> seen = targetsOver(m, 60 * 17);  // two laps and a bit
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
  EXPECT_FALSE(m.finished());
}

TEST_F(WaypointKit, TheSpeedHoldsThroughTheCorners) {
  WaypointMover& m = makeMover(kSquare, true);
  engine.runFor(3);  // 9 units: past the first corner, 3 units up the second side
  Vec3 p = m.transform().position();
  EXPECT_NEAR(p.x, 6, 1e-3f);
  EXPECT_NEAR(p.z, 3, 1e-3f);
  engine.runFor(8);  // one lap more
  p = m.transform().position();
  EXPECT_NEAR(p.x, 6, 1e-3f);
  EXPECT_NEAR(p.z, 3, 1e-3f);
}

TEST_F(WaypointKit, AnOpenPathEndsOnItsLastWaypoint) {
  WaypointMover& m = makeMover(kSquare, false);
  std::vector<int> seen = targetsOver(m, 60 * 10);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(m.finished());
  Vec3 p = m.transform().position();
  EXPECT_NEAR(distance(p, kSquare.back()), 0, 1e-4f);
}

TEST_F(WaypointKit, ItFacesTheWayItGoes) {
  WaypointMover& m = makeMover(kSquare, true);
  engine.runFor(1);
  EXPECT_LT(angle(m.transform().forward(), Vec3::right()), 0.5f);
  engine.runFor(2.5);  // up the second side
  EXPECT_LT(angle(m.transform().forward(), Vec3::forward()), 0.5f);

  m.turnSpeed = 90;
  engine.runFor(1.75);  // round the corner at (6,0,6) onto -x: a 90-degree turn takes a second
  EXPECT_LT(angle(m.transform().forward(), Vec3::left()), 0.5f);
}

TEST_F(WaypointKit, AWaypointThatIsGoneIsPassedOver) {
  WaypointMover& m = makeMover(kSquare, true);
  engine->world().destroyLater(m.waypoints[2]->object());
  std::vector<int> seen = targetsOver(m, 60 * 8);  // the lap is 20.5 units now, 6.8 s
  EXPECT_EQ(seen, (std::vector<int>{1, 3, 0, 1}));
}

TEST_F(WaypointKit, SwitchedOffItStaysAndSwitchedOnItGoesOn) {
  WaypointMover& m = makeMover(kSquare, true);
  engine.runFor(1);
  m.setEnabled(false);
  Vec3 stopped = m.transform().position();
  engine.runFor(2);
  EXPECT_EQ(m.transform().position(), stopped);
  EXPECT_EQ(m.targetIndex(), 1);
  m.setEnabled(true);
  engine.runFor(2);  // 3 + 6 units along: round the corner at (6,0,0)
  Vec3 p = m.transform().position();
  EXPECT_NEAR(p.x, 6, 1e-3f);
  EXPECT_NEAR(p.z, 3, 1e-3f);
}

TEST_F(WaypointKit, WaypointsOnOneSpotDoNotHoldTheFrameUp) {
  WaypointMover& m = makeMover({{1, 0, 0}, {1, 0, 0}}, true);
  engine.runFor(1);
  EXPECT_EQ(m.transform().position(), Vec3(1, 0, 0));
}

}  // namespace
}  // namespace sea
