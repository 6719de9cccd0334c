// World queries: the nearest hit and every hit along a ray, with layer masks
// and with or without triggers; a ray against one collider; sphere overlaps
// and sweeps; long rays measured as exactly as short ones.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "support/CaseNames.h"
#include "support/SceneLookup.h"

namespace sea {
namespace {

// Along +x from the origin: a trigger (face at 1.5), a wall on layer 2 (4.5),
// a buoy on layer 3 (7.5) and a raft body whose mast, on layer 4, faces 10.5.
class QueryScene : public ::testing::Test {
 protected:
  // The engine is a member, so it is already running when the objects are made here.
  void SetUp() override {
    testing::addBox(testing::objectAt("Mist", {2, 0, 0}), {1, 2, 2}, true);
    SceneObject& wall = testing::objectAt("Wall", {5, 0, 0});
    wall.setLayer(2);
    testing::addBox(wall, {1, 2, 2});
    SceneObject& buoy = testing::objectAt("Buoy", {8, 0, 0});
    buoy.setLayer(3);
    testing::addSphere(buoy, 0.5f);
    raft = &testing::objectAt("Raft", {11, 0, 0});
    testing::addBody(*raft).isKinematic = true;
    // Two colliders under one body, to show that hits name the part and not just the raft. The
    // deck spans z -2.5 to -1.5, so a ray along the x axis passes it and meets only the mast.
    for (auto [name, z] : {std::pair{"Deck", -2.0f}, std::pair{"Mast", 0.0f}}) {
      // The position counts in the world, not from the raft: a mast centred at 11 and 1 wide has
      // its face at 10.5.
      SceneObject& part = testing::objectAt(name, {11, 0, z}, raft);
      part.setLayer(4);
      testing::addBox(part, {1, 1, 1});
    }
  }
  testing::TestEngine engine;
  SceneObject* raft = nullptr;
};

// One filter setting for the same ray along +x, with the collider it should reach and how far away
// that is.
struct RayCase {
  const char* name;
  uint32_t mask;
  TriggerQuery triggers;
  float maxDistance;
  const char* hit;  // nullptr: nothing
  float distance;
};
void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class NearestHit : public QueryScene, public ::testing::WithParamInterface<RayCase> {};

TEST_P(NearestHit, FindsTheNearestColliderThatPassesTheFilter) {
  const RayCase& c = GetParam();
  RaycastHit hit;
  const bool found = Physics::raycast(Ray{{0, 0, 0}, {1, 0, 0}}, hit, c.maxDistance, c.mask, c.triggers);
  ASSERT_EQ(found, c.hit != nullptr);
  // After an expected miss there is no hit to look at.
  if (!found) return;
  EXPECT_EQ(hit.collider->object().name(), c.hit);
  EXPECT_NEAR(hit.distance, c.distance, 1e-3);
  // The ray starts at x = 0 with a direction of length 1, so the x of the hit equals its distance.
  EXPECT_NEAR(hit.point.x, c.distance, 1e-3);
  EXPECT_NEAR(hit.normal.x, -1, 1e-3);
}

// Each filter removes the nearest remaining candidates: without triggers the mist goes, without
// layer 2 the wall too. The mask looks at the layer of the part, since only deck and mast are on
// layer 4 and the raft itself is not. TooShort ends at 4.0, half a unit before the wall, and an
// empty mask matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Physics, NearestHit,
    ::testing::Values(RayCase{"TriggersIncluded", kAllLayers, TriggerQuery::Include, kInfinity, "Mist", 1.5f},
                      RayCase{"TriggersIgnored", kAllLayers, TriggerQuery::Ignore, kInfinity, "Wall", 4.5f},
                      RayCase{"MaskWithoutTheWall", ~layerBit(2), TriggerQuery::Ignore, kInfinity, "Buoy", 7.5f},
                      RayCase{"OnlyTheRaftsLayer", layerBit(4), TriggerQuery::Include, kInfinity, "Mast", 10.5f},
                      RayCase{"TooShort", kAllLayers, TriggerQuery::Ignore, 4.0f, nullptr, 0},
                      RayCase{"EmptyMask", 0, TriggerQuery::Include, kInfinity, nullptr, 0}),
    testing::NamedByPrint());

TEST_F(QueryScene, RaycastAllListsOneHitPerColliderNearestFirst) {
  // Called without a filter, it includes triggers, which is why the mist is listed.
  auto hits = Physics::raycastAll(Ray{{0, 0, 0}, {1, 0, 0}});
  std::vector<std::string> names;
  for (const RaycastHit& h : hits) names.push_back(h.collider->object().name());
  EXPECT_EQ(names, (std::vector<std::string>{"Mist", "Wall", "Buoy", "Mast"}));
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
  // The collider is on the mast, but the body reported is the one on the raft above it. The mist
  // has no body, so its hit carries null.
  EXPECT_EQ(hits.back().rigidbody, raft->getComponent<Rigidbody>());
  EXPECT_EQ(hits.front().rigidbody, nullptr);
  // Four hits less the one trigger.
  EXPECT_EQ(Physics::raycastAll(Ray{{0, 0, 0}, {1, 0, 0}}, kInfinity, kAllLayers, TriggerQuery::Ignore).size(), 3u);
}

TEST_F(QueryScene, RayStartingInsideAColliderDoesNotHitIt) {
  RaycastHit hit;
  // Starts at the centre of the wall, which spans x 4.5 to 5.5. The wall must not hide the buoy
  // behind it.
  ASSERT_TRUE(Physics::raycast(Vec3{5, 0, 0}, Vec3{1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->object().name(), "Buoy");
}

// Also from inside a rounded end, where Bullet would meet the shape at once
// (the first-person view sits inside the top of the player's capsule).
TEST(RoundedShapes, ARayStartingInsideTheirRoundingDoesNotHitThem) {
  testing::TestEngine engine;
  SceneObject& player = testing::objectAt("Player", {0, 0, 0});
  Collider& capsule = player.addComponent<CharacterController>();  // ends rounded from y = ±0.5 to ±1
  testing::addBox(testing::objectAt("Crate", {0, 0, 5}), {1, 4, 1});
  // Height 0 lies in the straight part of the capsule, 0.6 and 0.8 inside its rounded top.
  for (float y : {0.0f, 0.6f, 0.8f}) {
    SCOPED_TRACE(y);
    RaycastHit hit;
    // The crate's near face is at z = 4.5, where the ray has dropped 0.3 × 4.5 = 1.35. From 0.8 it
    // arrives at -0.55, well within the crate's -2 to 2.
    ASSERT_TRUE(Physics::raycast(Ray{{0, y, 0}, {0, -0.3f, 1}}, hit));  // looking a little down
    EXPECT_EQ(hit.collider->object().name(), "Crate");
    // The collider's own raycast keeps the same rule as the world query.
    EXPECT_FALSE(capsule.raycast(Ray{{0, y, 0}, {0, -0.3f, 1}}, hit));
  }
}

TEST_F(QueryScene, ColliderRaycastSeesOnlyThatCollider) {
  Collider& buoy = testing::findOrFail<SphereCollider>("/Buoy");
  RaycastHit hit;
  ASSERT_TRUE(buoy.raycast(Ray{{0, 0, 0}, {1, 0, 0}}, hit));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3);
  // The face is at 7.5, so a limit of 7 falls short. The mist and the wall in between did not
  // matter above and do not matter here.
  EXPECT_FALSE(buoy.raycast(Ray{{0, 0, 0}, {1, 0, 0}}, hit, 7.0f));
  Collider& deck = testing::findOrFail<BoxCollider>("/Raft/Deck");
  // Shifted to z = -2 to run through the deck, which the rays along the axis pass by.
  ASSERT_TRUE(deck.raycast(Ray{{0, 0, -2}, {1, 0, 0}}, hit));
  EXPECT_NEAR(hit.distance, 10.5f, 1e-3);
}

// A 2 × 4 × 6 box turned 90° about y (so 6 wide along x, 2 along z) at (0, 0, 10).
TEST(BoxRaycast, MeetsTheFaceItEntersByAndNothingFromInsideOrPast) {
  testing::TestEngine engine;
  SceneObject& crate = testing::objectAt("Crate", {0, 0, 10});
  crate.transform().setLocalEulerAngles({0, 90, 0});
  Collider& box = testing::addBox(crate, {2, 4, 6});
  struct Case {
    const char* what;
    Vec3 origin, direction;
    float maxDistance;
    bool hits;
    float distance;
    Vec3 normal;
  };
  // Turned, the box spans x -3 to 3, y -2 to 2 and z 9 to 11, which gives the distances: 9 to the
  // near face, 10 - 3 = 7 to the side, 10 - 2 = 8 to the top. The slanted ray covers 5 in x, so 5
  // × √2 = 7.0711, and arrives at z = 9.5. It crossed z = 9 earlier, at x = -3.5, still outside
  // the box, so the normal is that of the side.
  const Case cases[] = {
      {"straight at the near face", {0, 0, 0}, {0, 0, 1}, kInfinity, true, 9, {0, 0, -1}},
      {"at the wide side", {-10, 1, 10}, {1, 0, 0}, kInfinity, true, 7, {-1, 0, 0}},
      {"down onto the top", {2, 10, 10.5f}, {0, -1, 0}, kInfinity, true, 8, {0, 1, 0}},
      {"slanted, entering by the side", {-8, 0, 4.5f}, Vec3{1, 0, 1}.normalized(), kInfinity, true, 7.0711f, {-1, 0, 0}},
      {"just short", {0, 0, 0}, {0, 0, 1}, 8.9f, false, 0, {}},
      {"from inside", {0, 0, 10}, {0, 0, 1}, kInfinity, false, 0, {}},
      {"parallel and beside it", {4, 0, 0}, {0, 0, 1}, kInfinity, false, 0, {}},
      {"away from it", {0, 0, 0}, {0, 0, -1}, kInfinity, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit hit;
    ASSERT_EQ(box.raycast(Ray{c.origin, c.direction}, hit, c.maxDistance), c.hits);
    if (!c.hits) continue;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3);
    // Checks the point against the distance in the table, so the two results must agree with each
    // other.
    EXPECT_NEAR(sea::distance(hit.point, c.origin + c.direction * c.distance), 0, 1e-3);
    EXPECT_NEAR(sea::distance(hit.normal, c.normal), 0, 1e-4);
  }
}

TEST_F(QueryScene, LongRaysMeasureAsExactlyAsShortOnes) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(Vec3{-900, 0, 0}, Vec3{1, 0, 0}, hit, kInfinity, kAllLayers, TriggerQuery::Ignore));
  // 900 to the origin plus 4.5 to the wall. The tolerance is the one used for the short rays,
  // though the range is unlimited.
  EXPECT_NEAR(hit.distance, 904.5f, 1e-3);
}

TEST_F(QueryScene, OverlapSphereFindsWhatItTouches) {
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->object().name());
    return out;
  };
  // Spans x 4 to 6, the wall only.
  EXPECT_EQ(names(Physics::overlapSphere({5, 0, 0}, 1)), (std::vector<std::string>{"Wall"}));
  // The sphere reaches from 1.1 to 2.1 and so cuts the mist's near face at 1.5; with triggers
  // ignored the same sphere finds nothing.
  EXPECT_EQ(names(Physics::overlapSphere({1.6f, 0, 0}, 0.5f)), (std::vector<std::string>{"Mist"}));
  EXPECT_TRUE(Physics::overlapSphere({1.6f, 0, 0}, 0.5f, kAllLayers, TriggerQuery::Ignore).empty());
  // From 5.3 to 7.7 it reaches both the wall, which ends at 5.5, and the buoy, which begins at
  // 7.5. With radius 0.2 it fits in the gap between them.
  EXPECT_EQ(names(Physics::overlapSphere({6.5f, 0, 0}, 1.2f)), (std::vector<std::string>{"Wall", "Buoy"}));
  EXPECT_TRUE(Physics::overlapSphere({6.5f, 0, 0}, 0.2f).empty());
}

TEST_F(QueryScene, SphereCastStopsWhereTheSphereFirstTouches) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::sphereCast(Ray{{0, 0, 0}, {1, 0, 0}}, 0.5f, hit, kInfinity, kAllLayers, TriggerQuery::Ignore));
  EXPECT_EQ(hit.collider->object().name(), "Wall");
  // The distance is how far the centre travels: the wall's face at 4.5 less the radius of 0.5. The
  // hit point lies on the face itself.
  EXPECT_NEAR(hit.distance, 4.0f, 1e-2);
  EXPECT_NEAR(hit.point.x, 4.5f, 1e-2);
}

TEST_F(QueryScene, NewAndRemovedCollidersCountAtOnce) {
  // No step runs in this test, so each query must see the rock come and go without waiting for the
  // simulation. Its face at 0.75 is nearer than the mist's at 1.5.
  SceneObject& rock = testing::objectAt("Rock", {1, 0, 0});
  testing::addSphere(rock, 0.25f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(Vec3{0, 0, 0}, Vec3{1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->object().name(), "Rock");
  rock.setActive(false);
  ASSERT_TRUE(Physics::raycast(Vec3{0, 0, 0}, Vec3{1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->object().name(), "Mist");
}

}  // namespace
}  // namespace sea
