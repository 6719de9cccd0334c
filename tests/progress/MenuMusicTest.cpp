// The menu music in the real scenes: one music object plays on through
// every menu scene (both shops too), a menu's own copy gives way to it, the
// loading screen removes it, and the level selection reached after a level
// starts it again.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/audio.h"
#include "platform/script.h"
#include "progress/MusicManager.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

struct Visit {
  const char* scene;
  bool music;         // a music object exists after the first frame there
  bool sameAsBefore;  // and it is the one that played in the scene before
};

TEST(MenuMusic, OneMusicObjectPlaysOnThroughTheMenusAndStopsBeyondThem) {
  testing::TestEngine engine{SEA_CONTENT_DIR};
  const Visit visits[] = {
      {"splash", true, false},         {"startMenu", true, true}, {"levelSelection", true, true},
      {"shop", true, true},            {"WeaponsShop", true, true}, {"StartMenu", true, true},
      {"loading", false, false},       {"levelSelection", true, false}, {"WeaponsShop", true, true},
      {"shop", true, true},            {"loading", false, false},  {"shop", true, false},
      {"startMenu", true, true},
  };
  Ref<MusicManager> before;  // empty once it is gone
  float playedBefore = 0;
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.scene);
    ASSERT_TRUE(engine->scenes().loadNow(v.scene));
    engine.runFor(0.5);
    auto all = findAll<MusicManager>(true);
    ASSERT_EQ(all.size(), v.music ? 1u : 0u);
    EXPECT_EQ(bool(MusicManager::instance), v.music);
    if (!v.music) continue;
    MusicManager& music = *MusicManager::instance;
    EXPECT_EQ(all.front(), &music);
    EXPECT_TRUE(music.object().keptAcrossLoads());
    auto& source = *music.getComponent<AudioSource>();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(source.loop);
    EXPECT_EQ(source.clip->name(), "generated:menuMusic");
    EXPECT_EQ(before.get() == &music, v.sameAsBefore);
    if (v.sameAsBefore) {
      EXPECT_GT(source.time(), playedBefore);  // played on, not restarted
    }
    before = music;
    playedBefore = source.time();
  }
}

}  // namespace
}  // namespace sea
