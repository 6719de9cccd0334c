// The real gameplay scene's wiring: each vehicle number keeps its hull, its
// paint and its own failure sequence (a dummy figure and three camera
// shots), and the driving camera and the minimap (with the sharks on it,
// filmed from above by its own camera) ride with the kept hull;
// every level opens with only its own group, placed at its start, without a
// script fault; an island's shore stops the boat in the water.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/input/InputService.h"
#include "enemies/LevelFailedVideoManager.h"
#include "platform/camera.h"
#include "kits/minimap/MinimapCamera.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/ui_layout.h"
#include "platform/script.h"
#include "progress/TimeManager.h"
#include "setup/PlayerPositionManager.h"
#include "setup/TruckSwitchManager.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class GameplayScene : public ::testing::Test {
 protected:
  void TearDown() override {
    TruckSwitchManager::SELECTED_TRUCK = 0;
    PlayerPositionManager::currentLevel = 0;
  }
  // Opens a level with a vehicle and runs until the boat stands at its start.
  void open(int level, int vehicle) {
    PlayerPositionManager::currentLevel = level;
    TruckSwitchManager::SELECTED_TRUCK = vehicle;
    TimeManager::isTimerPaused = true;
    ASSERT_TRUE(engine->scenes().loadNow("gameplay"));
    engine.runFor(2.5);  // the set-up places the boat 0.2 s of game time in, at a tenth of the speed
  }
  bool active(const std::string& path) {
    SceneObject* o = findPath(path);
    return o && o->activeInHierarchy();
  }
  std::string faults() {
    std::string all;
    for (const LogLine& line : engine->log().all())
      if (line.level != LogLevel::Info) all += line.text + "\n";
    return all;
  }
  testing::TestEngine engine{SEA_CONTENT_DIR};
};

struct VehicleCase {
  int vehicle;
  const char* hull;
  const char* otherHull;
  int failureHolder;  // 1 … 4
  Color paint;        // of the painted mesh, texture times colour at its centre
};

TEST_F(GameplayScene, EachVehicleDrivesItsHullAndKeepsItsOwnFailureSequence) {
  const VehicleCase cases[] = {
      {0, "/PlayerHolder/Boat1", "/PlayerHolder/Boat2", 1, {0x2a / 255.f, 0x6f / 255.f, 0xdb / 255.f, 1}},
      {1, "/PlayerHolder/Boat1", "/PlayerHolder/Boat2", 2, {0xe8 / 255.f, 0xb0 / 255.f, 0x20 / 255.f, 1}},
      {2, "/PlayerHolder/Boat2", "/PlayerHolder/Boat1", 3, {1, 1, 1, 1}},
      {3, "/PlayerHolder/Boat2", "/PlayerHolder/Boat1", 4, {1, 0, 0, 1}},
  };
  for (const VehicleCase& c : cases) {
    SCOPED_TRACE(c.vehicle);
    open(1, c.vehicle);
    ASSERT_TRUE(active(c.hull));
    EXPECT_EQ(findPath(c.otherHull), nullptr);
    Transform& hull = testing::findOrFail(c.hull).transform();
    EXPECT_LT(distance(hull.position(), {400, hull.position().y, 0}), 0.5f) << "at level 2's start";

    Material& painted = testing::findOrFail<Renderer>(std::string(c.hull) + "/Model/Body/Hull").material();
    Color seen = painted.color();
    if (TexturePtr t = painted.mainTexture()) {
      Color texel = t->getPixel(0, 0);
      seen = {seen.x * texel.x, seen.y * texel.y, seen.z * texel.z, seen.w * texel.w};
    }
    EXPECT_NEAR(seen.x, c.paint.x, 0.01f);
    EXPECT_NEAR(seen.y, c.paint.y, 0.01f);
    EXPECT_NEAR(seen.z, c.paint.z, 0.01f);

    for (int holder = 1; holder <= 4; ++holder) {
      std::string path = "/Failures/Vehicle" + std::to_string(holder);
      EXPECT_EQ(findPath(path) != nullptr, holder == c.failureHolder) << path;
    }
    std::string holder = "/Failures/Vehicle" + std::to_string(c.failureHolder);
    ASSERT_TRUE(active(holder));
    auto& sequence = testing::findOrFail<LevelFailedVideoManager>(holder + "/FailureSequence");
    EXPECT_EQ(testing::findOrFail(holder).child(0), &sequence.object()) << "the failure cue starts the first child";
    EXPECT_EQ(sequence.dummyPlayer.get(), findPath(holder + "/Dummy"));
    for (auto* shot : {&sequence.Video1, &sequence.Video2, &sequence.Video3}) {
      ASSERT_TRUE(*shot);
      EXPECT_TRUE((*shot)->transform().isChildOf(sequence.dummyPlayer->transform())) << "shot where the dummy stands";
      EXPECT_NE((*shot)->getComponent<Camera>(), nullptr);
      EXPECT_EQ((*shot)->tag(), "MainCamera");
    }

    auto& map = testing::findOrFail<MinimapController>("/Canvas/Minimap");
    EXPECT_EQ(map.target.get(), &hull);
    EXPECT_EQ(map.markers().size(), 4u) << "level 2's two running and two chasing sharks";
    EXPECT_LT(distance(testing::findOrFail("/BoatFollower").transform().position(), hull.position()), 0.01f);
    // The map's camera films the kept hull into a texture, and is none of the player's views.
    Camera* filming = MinimapCamera::cameraOf(map);
    ASSERT_NE(filming, nullptr);
    EXPECT_FALSE(filming->object().compareTag("MainCamera"));
    EXPECT_EQ(filming->object().getComponents<Script>().size(), 1u) << "no looks of the full-screen cameras";
    ASSERT_TRUE(filming->getComponent<MinimapCamera>()->place());
    Vec3 above = filming->transform().position() - hull.position();
    EXPECT_LT(distance({above.x, 0, above.z}, {}), 0.01f);
    EXPECT_GT(above.y, 20);
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(&Camera::main()->object(), findPath("/BoatFollower/CarCamera")) << "driving on the boat's camera";
  }
  EXPECT_EQ(faults(), "");
}

TEST_F(GameplayScene, EveryLevelOpensWithOnlyItsOwnGroupAtItsStart) {
  for (int level = 0; level < 10; ++level) {
    SCOPED_TRACE(level);
    open(level, 0);
    std::string group = "/Levels/Level" + std::to_string(level + 1);
    ASSERT_EQ(testing::findOrFail("/Levels").childCount(), 1u);
    EXPECT_TRUE(active(group));
    Vec3 start = testing::findOrFail("/StartPoints/Start" + std::to_string(level + 1)).transform().position();
    Vec3 boat = testing::findOrFail("/PlayerHolder/Boat1").transform().position();
    EXPECT_LT(distance({boat.x, 0, boat.z}, {start.x, 0, start.z}), 0.5f);
    EXPECT_EQ(active("/BoatFollower/Girl"), level == 0);
    EXPECT_EQ(active("/Canvas/BoatToManButton"), level != 0);
    engine.runFor(1);
  }
  EXPECT_EQ(faults(), "");
}

TEST_F(GameplayScene, AnIslandsShoreStopsTheBoatInTheWaterNotOnTheGrass) {
  open(3, 0);  // level 4: the north island at (1200, 290), 14 m round
  Time::setTimeScale(1);
  SceneObject& boat = testing::findOrFail("/PlayerHolder/Boat1");
  boat.transform().setPositionAndRotation({1200, 0.5f, 255}, Quat::identity());
  testing::componentOrFail<Rigidbody>(boat).setVelocity({0, 0, 8});
  engine->input().set("Vertical", 1);
  engine.runFor(8);
  Vec3 at = boat.transform().position();
  EXPECT_LT(at.z, 290 - 12.2f + 0.5f) << "held at the waterline";
  EXPECT_GT(at.z, 290 - 22.0f) << "it did reach the shore";
  EXPECT_LT(at.y, 0.8f) << "floating, not up on the beach";
  EXPECT_EQ(faults(), "");
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The canvas at 1280×720: a camera's inset (the ambush's) keeps clear of the
// minimap, the pause button, the clock and the mode buttons; the end and
// pause panels are opaque and lie over the danger warning; the time-up
// panel does not say again what the clock says.
TEST_F(GameplayScene, TheHudStaysClearAndThePanelsCoverWhatLiesUnder) {
  open(0, 0);
  const char* hud[] = {"/Canvas/Minimap", "/Canvas/PauseButton", "/Canvas/Clock", "/Canvas/Controls/WheelMode",
                       "/Canvas/Controls/KeysMode", "/Canvas/Controls/PadMode"};
  int insets = 0;
  for (Camera* camera : findAll<Camera>(true)) {
    Vec4 r = camera->rect;
    if (!camera->targetTexture.empty() || (r.z >= 1 && r.w >= 1)) continue;
    ++insets;
    Rect inset{r.x * 1280, r.y * 720, r.z * 1280, r.w * 720};
    for (const char* widget : hud)
      EXPECT_FALSE(overlap(inset, *ui::screenRect(testing::findOrFail(widget))))
          << camera->object().path() << " over " << widget;
  }
  EXPECT_GT(insets, 0) << "the ambush's inset";
  SceneObject& canvas = testing::findOrFail("/Canvas");
  auto place = [&](const char* name) {
    for (size_t i = 0; i < canvas.childCount(); ++i)
      if (canvas.child(i)->name() == name) return i;
    return canvas.childCount();
  };
  for (const char* panel : {"PausePanel", "LevelFailedPanel", "TimesUpPanel", "LevelCompletePanel"}) {
    EXPECT_GT(place(panel), place("DangerImage")) << panel << " is drawn over the warning";
    EXPECT_EQ(testing::findOrFail<Image>(std::string("/Canvas/") + panel).color.w, 1) << panel << " is opaque";
  }
  EXPECT_NE(testing::findOrFail<Text>("/Canvas/TimesUpPanel/Title").text, "时间到") << "the clock says it already";
}

// What the game's scripts look up by tag is there, active, on every level
// once the set-up has run: the player and the boat the failure sequence
// hides, its holder, the cameras and the sea the water scripts find; and,
// where the level has them, the sharks a stop clears, the finish lines and
// the on-foot player's spawn points.
TEST_F(GameplayScene, EveryTagTheScriptsLookUpFindsItsObject) {
  struct Tagged {
    const char* tag;
    std::vector<int> levels;  // empty: every level
  };
  const Tagged tags[] = {{"Player", {}},
                         {"Boat", {}},
                         {"LevelFailVideo", {}},
                         {"MainCamera", {}},
                         {"Water", {}},
                         {"Sharks", {1, 2, 3, 5, 6, 8, 9}},
                         {"SharkFinishLine", {5, 9}},
                         {"Spawn Point", {4, 7, 8}}};
  for (int level = 0; level < 10; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    open(level, level % 4);
    for (const Tagged& t : tags) {
      bool here = t.levels.empty() || std::find(t.levels.begin(), t.levels.end(), level) != t.levels.end();
      if (here) {
        EXPECT_NE(findWithTag(t.tag), nullptr) << t.tag;
      }
    }
    SceneObject* boat = findWithTag("Boat");
    ASSERT_NE(boat, nullptr);
    EXPECT_EQ(boat->parent(), findWithTag("Player")) << "the boat is the kept hull's model";
  }
  EXPECT_EQ(faults(), "");
}

}  // namespace
}  // namespace sea
