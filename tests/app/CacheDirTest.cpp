// The user's cache folder: where it is, and that a fresh profile (the
// bot's, a new player's) reads the navigation mesh another profile baked.
#include <gtest/gtest.h>

#include "app/Startup.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/nav/Navigation.h"
#include "support/EnvironmentOverride.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// The trace prints a null as "(unset)", so a failing case with no variable can be told from one
// where the variable is the empty string.
TEST(CacheDir, FollowsXdgCacheHomeElseHome) {
  struct Case {
    const char* cacheHome;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/cache/home", "/home/diver", "/cache/home/sharksea"},
      {nullptr, "/home/diver", "/home/diver/.cache/sharksea"},
      {"", "/home/diver", "/home/diver/.cache/sharksea"},
      {"relative/dir", "/home/diver", "/home/diver/.cache/sharksea"},  // not absolute: ignored
      {nullptr, nullptr, ""},                                           // nothing is kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cacheHome ? c.cacheHome : "(unset)") + ", home " + (c.home ? c.home : "(unset)"));
    // Built anew in each turn of the loop, so one case's settings are not piled on the last one's.
    testing::EnvironmentOverride env;
    env.set("XDG_CACHE_HOME", c.cacheHome);
    env.set("HOME", c.home);
    EXPECT_EQ(defaultCacheDir(), std::filesystem::path(c.expected));
  }
}

TEST(CacheDir, AFreshProfileReadsTheMeshAnotherProfileBaked) {
  testing::TempDir cache;
  // The cache folder outlives both calls while the profile is new in each, so the cache is what
  // the second engine can share with the first.
  auto loadArena = [&cache] {
    testing::TempDir profile;
    EngineConfig config;
    config.contentDir = testing::fixture("nav");
    config.profileDir = profile.path();
    config.cacheDir = cache.path();
    Engine engine(config);
    // An ASSERT would not compile here, as it returns nothing and this lambda returns a bool.
    EXPECT_TRUE(engine.scenes().loadFile(testing::fixture("nav") / "scenes" / "arena.json"));
    return engine.nav().lastBake().fromCache;
  };
  // The order matters: the first load meets an empty cache and has to bake, and the second finds
  // that mesh.
  EXPECT_FALSE(loadArena());
  EXPECT_TRUE(loadArena());
  EXPECT_TRUE(std::filesystem::exists(cache.path() / "navcache" / "arena.navmesh"));
}

}  // namespace
}  // namespace sea
