// The on-foot screen laid out at 1280x720 and at 1920x1080: no two texts
// of different widgets overlap (the hotbar, the ammunition, the prompt,
// the message line, the keys' hint, the vitals, the crafting queue and
// button, the hunters' warning and what the gameplay canvas keeps showing
// ashore), nor with the windows open, and every text lies on the screen;
// and the level's spawn points stand out of the enemies' sight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AshoreScene.h"
#include "kits/survival/InventoryWindow.h"
#include "platform/camera.h"
#include "platform/scenes.h"
#include "platform/ui.h"

namespace sea {
namespace {

struct Shown {
  std::string path;
  const SceneObject* owner;  // the tile it is written on (its labels share it), or itself
  Rect rect;
};

std::string pathOf(const SceneObject& o) { return (o.parent() ? pathOf(*o.parent()) : "") + "/" + o.name(); }

// Every text with words, shown, under `root`.
void collect(const SceneObject& o, std::vector<Shown>& out) {
  if (!o.activeInHierarchy()) return;
  const auto* text = o.getComponent<Text>();
  if (text && text->enabled() && !text->text.empty())
    if (std::optional<Rect> r = ui::screenRect(o)) {
      const SceneObject* owner = &o;
      for (const SceneObject* up = &o; up; up = up->parent())
        if (up->getComponent<Image>()) {
          owner = up;
          break;
        }
      out.push_back({pathOf(o), owner, *r});
    }
  for (size_t i = 0; i < o.childCount(); ++i) collect(*o.child(i), out);
}

bool overlap(const Rect& a, const Rect& b) {
  const float x = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float y = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return x > 1 && y > 1;  // touching edges is no overlap
}

class OnFootScreen : public testing::AshoreScene {
 protected:
  void TearDown() override {
    Camera::setScreenSize({1280, 720});
    AshoreScene::TearDown();
  }
  // Everything the HUD can say at once says something.
  void sayEverything() {
    for (const char* line : {"/FPSCanvas/HUD/Prompt", "/FPSCanvas/HUD/Message"})
      testing::findOrFail<Text>(line).text = "按E拾取 燃烧的木头 · 背包已满，这里放不下";
    for (const char* shown : {"/Canvas/HunterWarning/DangerImage", "/Canvas/HunterWarning/SaveLifeText"})
      testing::findOrFail(shown).setActive(true);
  }
  void expectNoOverlaps(Vec2 screen) {
    std::vector<Shown> texts;
    for (const char* root : {"/Canvas", "/FPSCanvas"}) collect(testing::findOrFail(root), texts);
    ASSERT_GT(texts.size(), 20u);
    for (const Shown& t : texts) {
      EXPECT_GE(t.rect.x, 0) << t.path;
      EXPECT_GE(t.rect.y, 0) << t.path;
      EXPECT_LE(t.rect.x + t.rect.width, screen.x + 0.5f) << t.path;
      EXPECT_LE(t.rect.y + t.rect.height, screen.y + 0.5f) << t.path;
    }
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j)
        if (texts[i].owner != texts[j].owner && !covered(texts[i]) && !covered(texts[j])) {
          EXPECT_FALSE(overlap(texts[i].rect, texts[j].rect)) << texts[i].path << " and " << texts[j].path;
        }
  }
  // Under an open window (what the windows cover is not read).
  bool covered(const Shown& t) {
    for (const char* window : {"/FPSCanvas/HUD/Inventory/Window", "/FPSCanvas/HUD/Crafting/Window"}) {
      const SceneObject& w = testing::findOrFail(window);
      if (!w.activeInHierarchy() || t.path.starts_with(window)) continue;
      if (overlap(*ui::screenRect(w), t.rect) && !t.path.starts_with("/FPSCanvas/HUD/Message")) return true;
    }
    return false;
  }
};

TEST_F(OnFootScreen, NoTextsOverlapWithTheWindowsShutOrOpenAtBothSizes) {
  sayEverything();
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{1920, 1080}}) {
    SCOPED_TRACE(screen.x);
    Camera::setScreenSize(screen);
    engine->frame();
    expectNoOverlaps(screen);
    testing::findOrFail<InventoryWindow>("/FPSCanvas/HUD/Inventory").Toggle();
    engine->frame();
    sayEverything();
    expectNoOverlaps(screen);
    testing::findOrFail<InventoryWindow>("/FPSCanvas/HUD/Inventory").Toggle();
  }
}

TEST(SpawnPoints, OfEveryOnFootLevelStandOutOfTheEnemiesSight) {
  // The cannibals see 25 m; a player put back at a spawn point starts out
  // of every camp's, group's and hunter's reach as the level starts.
  for (int level : {4, 7, 8}) {
    SCOPED_TRACE(level + 1);
    testing::TestEngine engine{SEA_CONTENT_DIR};
    PlayerPositionManager::currentLevel = level;
    ASSERT_TRUE(engine->scenes().loadNow("gameplay"));
    engine.runFor(0.1);
    const std::vector<SceneObject*> points = findAllWithTag("Spawn Point");
    EXPECT_EQ(points.size(), 2u);
    for (SceneObject* point : points) {
      const Vec3 at = point->transform().position();
      for (const char* script : {"AIBrain", "AIGroup", "EnemyHealth"})
        for (Component* enemy : findComponents(*findType(script))) {
          const Vec3 e = enemy->transform().position();
          EXPECT_GT(std::hypot(e.x - at.x, e.z - at.z), 25) << pathOf(*point) << " near " << pathOf(enemy->object());
        }
    }
  }
  PlayerPositionManager::currentLevel = 0;
}

}  // namespace
}  // namespace sea
