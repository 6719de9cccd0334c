// The scene-state hash a replay checks: equal worlds hash alike, and each
// thing it covers changes it.
#include <gtest/gtest.h>

#include "app/bot/StateHash.h"
#include "engine/core/scene/World.h"
#include "engine/prefs/PrefStore.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Each instance has its own engine, so two can stand side by side or one can be changed alone. The
// boat sits under a holder, which puts a child object into the hash as well as root ones. The
// engine's world owns the objects, so the pointers last as long as the struct.
struct SmallWorld {
  testing::TestEngine engine;
  SceneObject* boat;
  SceneObject* shark;
  SmallWorld() {
    World& w = engine->world();
    SceneObject& holder = w.create("PlayerHolder");
    boat = &w.create("PlayerBoat", &holder);
    boat->transform().setLocalPosition({0, 0.5f, 10});
    shark = &w.create("Shark");
  }
  uint64_t hash() { return sceneStateHash(*engine); }
};

TEST(SceneStateHash, EqualWorldsHashAlike) {
  // Separate engines hold their objects at different addresses, so the hash must not depend on
  // pointers. The second check shows that hashing leaves the world unchanged.
  SmallWorld a, b;
  EXPECT_EQ(a.hash(), b.hash());
  EXPECT_EQ(a.hash(), a.hash());
}

TEST(SceneStateHash, PositionsTurnsScalesActiveFlagsAndTheStoreAllCount) {
  const std::pair<const char*, std::function<void(SmallWorld&)>> changes[] = {
      {"a boat moved by a millimetre", [](SmallWorld& s) { s.boat->transform().setLocalPosition({0, 0.5f, 10.001f}); }},
      {"a turned shark", [](SmallWorld& s) { s.shark->transform().setLocalEulerAngles({0, 1, 0}); }},
      {"a scaled shark", [](SmallWorld& s) { s.shark->transform().setLocalScale({1, 1, 2}); }},
      {"a shark switched off", [](SmallWorld& s) { s.engine->world().setActive(*s.shark, false); }},
      {"a stored star", [](SmallWorld& s) { s.engine->prefs().setInt("levelOneStars", 3); }},
      {"a stored name", [](SmallWorld& s) { s.engine->prefs().setString("note", "x"); }},
      {"a renamed shark", [](SmallWorld& s) { s.shark->setName("Shark2"); }},
  };
  for (const auto& [what, change] : changes) {
    // A fresh world for each change keeps an earlier one from hiding a later one that has no
    // effect.
    SmallWorld s;
    uint64_t before = s.hash();
    change(s);
    EXPECT_NE(s.hash(), before) << what;
  }
}

}  // namespace
}  // namespace sea
