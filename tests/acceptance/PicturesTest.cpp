// Pictures of the real program drawn with OpenGL (Mesa's software renderer
// under Xvfb when no display is there): the start menu, the level selection
// and a level at its start show what a player must see, the minimap shows
// the sea filmed from above, a sea's bump map ripples its surface, a
// camera deep in fog sees mostly fog, fog particles fade into the
// background near the camera, and clear water shows its floor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DisplayTest.h"
#include "DriverProcess.h"
#include "Picture.h"
#include "engine/host/OverlayLayout.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using nlohmann::json;
using testing::Picture;
using testing::Pixel;

class Pictures : public testing::DisplayTest {
 protected:

  // A screenshot taken through the driver, read back.
  Picture shoot(testing::DriverProcess& drive, const std::string& name) {
    std::filesystem::path file = dir_.path() / (name + ".png");
    json answer = drive.send("screenshot " + file.string());
    EXPECT_TRUE(answer["ok"]) << answer.dump();
    return Picture(file);
  }

  // The rectangle of a UI object on the screen; the whole screen for a text
  // without a layout of its own (it covers its canvas).
  static Rect rectOf(testing::DriverProcess& drive, const std::string& path) {
    json got = drive.send("get " + path);
    if (!got.contains("rect")) return {0, 0, 1280, 720};
    auto r = got["rect"];
    return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
  }

  // The driver's arguments for a scene of the pictures' own content.
  std::vector<std::string> inPictureFixture(const char* scene) const {
    return {"--content", SEA_TEST_FIXTURES "/pictures", "--profile", profile_.path().string(), "--scene", scene};
  }

  // The program ends cleanly: under the sanitizers that is also without a leak.
  static void expectCleanEnd(testing::DriverProcess& drive) {
    EXPECT_EQ(drive.finish(), 0) << "the drawing program's exit (a sanitizer's report is above)";
  }

  testing::TempDir dir_;
  testing::TempDir profile_;
};

// White glyph cores: every channel this bright is text ink, not sea or sky.
constexpr int kInk = 235;
// The same ink dimmed under a locked level's cover: still brighter than the cover.
constexpr int kDimmedInk = 60;

TEST_F(Pictures, MenusShowEveryTextWhereItsWidgetStands) {
  for (const char* scene : {"startMenu", "levelSelection"}) {
    SCOPED_TRACE(scene);
    testing::DriverProcess drive(SEA_GAME_BINARY, {"--content", SEA_CONTENT_DIR, "--profile", profile_.path().string()});
    ASSERT_TRUE(drive.send(std::string("load ") + scene)["ok"]);
    drive.send("step 5");
    Picture shot = shoot(drive, scene);
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);
    EXPECT_GT(shot.distinctColors(), 40) << "a picture, not a blank screen";
    int texts = 0;
    json found = drive.send("find Text");
    for (const auto& path : found["paths"]) {
      json got = drive.send("get " + path.get<std::string>());
      if (!got["activeInHierarchy"].get<bool>() || got.value("text", std::string()).empty()) continue;
      ++texts;
      std::string where = path.get<std::string>();
      bool locked = drive.send("get " + where.substr(0, where.rfind('/')) + "/lock")["activeInHierarchy"] == true;
      EXPECT_GT(shot.countBrighterThan(rectOf(drive, path), locked ? kDimmedInk : kInk), 25)
          << path << " shows no ink: " << got["text"];
    }
    EXPECT_GT(texts, 0);
    expectCleanEnd(drive);
  }
}

TEST_F(Pictures, ALevelStartsWithItsObjectivePanelInFrontOfTheSea) {
  testing::DriverProcess drive(SEA_GAME_BINARY, {"--content", SEA_CONTENT_DIR, "--profile", profile_.path().string()});
  ASSERT_TRUE(drive.send("setglobal PlayerPositionManager.currentLevel 2")["ok"]);  // at noon
  ASSERT_TRUE(drive.send("load gameplay")["ok"]);
  drive.send("run 2.5");  // the cover lifts 0.2 s of game time in, at a tenth of the speed
  ASSERT_TRUE(drive.send("get /Canvas/ObjectivePanel")["activeInHierarchy"]);
  Picture shot = shoot(drive, "levelStart");
  ASSERT_GT(shot.width(), 0);

  // The panel's dark navy covers the world behind it, its text on top.
  Rect panel = rectOf(drive, "/Canvas/ObjectivePanel");
  long navy = 0, all = 0;
  for (int y = int(panel.y) + 20; y < int(panel.y + panel.height) - 20; y += 3)
    for (int x = int(panel.x) + 20; x < int(panel.x + panel.width) - 20; x += 3) {
      Pixel p = shot.at(x, y);
      ++all;
      navy += p.r < 50 && p.g < 70 && p.b < 105 && p.b > p.r;
    }
  EXPECT_GT(double(navy) / double(all), 0.6) << "the objective panel is in front";
  EXPECT_GT(shot.countBrighterThan(rectOf(drive, "/Canvas/ObjectivePanel/ObjectiveText"), kInk), 100);
  EXPECT_GT(shot.countBrighterThan(rectOf(drive, "/Canvas/ObjectivePanel/Title"), kInk), 50);

  // Below the panel lies the sea: blue, neither black nor grey.
  Rect below{0, 0, 1280, panel.y - 10};
  long blue = 0, count = 0;
  for (int y = 0; y < int(below.height); y += 4)
    for (int x = 0; x < 1280; x += 4) {
      Pixel p = shot.at(x, y);
      ++count;
      blue += p.b > p.r + 40 && p.b > 60;
    }
  EXPECT_GT(double(blue) / double(count), 0.8) << "the sea shows around the panel";
  expectCleanEnd(drive);
}

// The first frame of a level, before its set-up has placed the boat: the
// loading screen's look, not a black world.
TEST_F(Pictures, TheLevelComesInUnderTheLoadingScreen) {
  testing::DriverProcess drive(SEA_GAME_BINARY, {"--content", SEA_CONTENT_DIR, "--profile", profile_.path().string()});
  ASSERT_TRUE(drive.send("load loading")["ok"]);
  for (int i = 0; i < 60 && drive.send("scene")["name"] != "gameplay"; ++i) drive.send("step 1");
  ASSERT_EQ(drive.send("scene")["name"], "gameplay");
  Picture shot = shoot(drive, "levelComesIn");
  ASSERT_GT(shot.width(), 0);
  long dark = 0, all = 0;
  for (int y = 0; y < 720; y += 6)
    for (int x = 0; x < 1280; x += 6) {
      Pixel p = shot.at(x, y);
      ++all;
      dark += p.r + p.g + p.b < 30;
    }
  EXPECT_LT(double(dark) / double(all), 0.05) << "no black screen";
  EXPECT_GT(shot.countBrighterThan(rectOf(drive, "/Canvas/BlockOut/LoadingText"), kInk), 50) << "加载中....";
  Rect bar = rectOf(drive, "/Canvas/BlockOut/LoadingSlider");
  EXPECT_GT(shot.shareNear({bar.x + 10, bar.y, bar.width * 0.85f, bar.height}, {40, 200, 245}, 50), 0.15)
      << "the bar's bright fill runs nearly to its end";
  expectCleanEnd(drive);
}

// Level 8 deep in its night: the moon, the ambient light and the boat's
// lamp keep the boat plain to see on a dark blue, not black, sea.
TEST_F(Pictures, AtNightTheBoatAndTheSeaStayReadable) {
  testing::DriverProcess drive(SEA_GAME_BINARY, {"--content", SEA_CONTENT_DIR, "--profile", profile_.path().string()});
  ASSERT_TRUE(drive.send("setglobal PlayerPositionManager.currentLevel 7")["ok"]);
  ASSERT_TRUE(drive.send("load gameplay")["ok"]);
  drive.send("run 8");
  ASSERT_TRUE(drive.send("setfield /TimeOfDay TimeOfDay m_Hour 22")["ok"]);
  drive.send("run 1");
  Picture shot = shoot(drive, "night");
  ASSERT_GT(shot.width(), 0);
  auto luma = [](Pixel p) { return 0.3 * p.r + 0.59 * p.g + 0.11 * p.b; };
  long lit = 0, all = 0;
  for (int y = 180; y < 330; y += 3)  // the boat, in the middle below the horizon
    for (int x = 560; x < 720; x += 3) {
      ++all;
      lit += luma(shot.at(x, y)) > 90;
    }
  EXPECT_GT(double(lit) / double(all), 0.5) << "the boat stands out, no black shape";
  double sum = 0;
  long blue = 0, count = 0;
  for (int y = 20; y < 150; y += 3)  // the sea before the boat, between the controls
    for (int x = 300; x < 1000; x += 3) {
      Pixel p = shot.at(x, y);
      sum += luma(p);
      blue += p.b > p.r + 20;
      ++count;
    }
  EXPECT_GT(sum / double(count), 22) << "the sea is dark blue, not black";
  EXPECT_GT(double(blue) / double(count), 0.9);
  expectCleanEnd(drive);
}

// Where a world point lies on the screen inside a minimap that keeps north
// up: `scale` map pixels a world unit around the followed object, forward up.
Vec2 onMap(const Rect& map, float scale, const json& followed, const json& point) {
  float dx = point[0].get<float>() - followed[0].get<float>();
  float dz = point[2].get<float>() - followed[2].get<float>();
  return {map.x + map.width / 2 + dx * scale, map.y + map.height / 2 + dz * scale};
}

TEST_F(Pictures, TheMinimapShowsTheSeaFromAboveAndTheIslandAhead) {
  testing::DriverProcess drive(SEA_GAME_BINARY, {"--content", SEA_CONTENT_DIR, "--profile", profile_.path().string()});
  ASSERT_TRUE(drive.send("setglobal PlayerPositionManager.currentLevel 1")["ok"]);
  ASSERT_TRUE(drive.send("load gameplay")["ok"]);
  // Level 2 is played at night; at noon the plain panel would show the sky through it.
  ASSERT_TRUE(drive.send("setfield /TimeOfDay TimeOfDay m_Hour 12")["ok"]);
  drive.send("run 2.5");
  Rect map = rectOf(drive, "/Canvas/Minimap");
  float scale = drive.send("field /Canvas/Minimap MinimapController scale")["value"].get<float>();
  std::string boat = drive.send("field /Canvas/Minimap MinimapController target")["value"].get<std::string>();
  Vec2 centre{map.x + map.width / 2, map.y + map.height / 2};
  Vec2 island = onMap(map, scale, drive.send("get " + boat)["position"],
                      drive.send("get /Levels/Level2/ReefIsland")["position"]);
  ASSERT_LT(island.y, map.y + map.height - 8) << "level 2's reef island lies ahead, on the map";

  // Deep blue over the whole map, where the plain panel would show the sky
  // through it above the horizon; the arrow and the island left out.
  auto deepSea = [&](const Picture& shot) {
    long sea = 0, all = 0;
    for (int y = int(map.y) + 12; y < int(map.y + map.height) - 12; y += 2)
      for (int x = int(map.x) + 12; x < int(map.x + map.width) - 12; x += 2) {
        if ((std::abs(x - centre.x) < 20 && std::abs(y - centre.y) < 20) ||
            (std::abs(x - island.x) < 40 && std::abs(y - island.y) < 40))
          continue;
        Pixel p = shot.at(x, y);
        ++all;
        sea += p.b > p.r + 40 && p.b > p.g + 15 && p.b < 140 && p.r < 60;
      }
    return double(sea) / double(all);
  };
  Picture filmed = shoot(drive, "minimap");
  ASSERT_GT(filmed.width(), 0);
  EXPECT_GT(deepSea(filmed), 0.9) << "the sea seen from above";
  long green = 0, all = 0;
  for (int y = int(island.y) - 8; y <= int(island.y) + 8; ++y)
    for (int x = int(island.x) - 8; x <= int(island.x) + 8; ++x) {
      if (y >= int(map.y + map.height) - 8) continue;
      Pixel p = filmed.at(x, y);
      ++all;
      green += p.g > p.r + 30 && p.g > p.b + 30;
    }
  ASSERT_GT(all, 0);
  EXPECT_GT(double(green) / double(all), 0.6) << "the island's grass where it lies";

  ASSERT_TRUE(drive.send("setfield /MinimapCamera MinimapCamera map null")["ok"]);
  drive.send("step 1");  // the map hears of it in its next late frame
  Picture plain = shoot(drive, "plainMap");
  EXPECT_LT(deepSea(plain), 0.75) << "without its camera the map is the plain panel";
  expectCleanEnd(drive);
}

TEST_F(Pictures, ARewardedVideoCoversTheShopWithItsCountdownAndCloseButton) {
  testing::DriverProcess drive(SEA_GAME_BINARY, {"--content", SEA_CONTENT_DIR, "--profile", profile_.path().string(),
                                                 "--host", "desktop"});
  ASSERT_TRUE(drive.send("load startMenu")["ok"]);  // the ad wiring starts here and stays
  drive.send("step 2");
  ASSERT_TRUE(drive.send("load shop")["ok"]);
  drive.send("step 2");
  ASSERT_TRUE(drive.send("click /Canvas/coins/CashButton")["ok"]);
  drive.send("step 2");
  ASSERT_TRUE(drive.send("click /Canvas/Cash_Shop/Cash_Panel/Vedio_Button")["ok"]);
  drive.send("run 1");
  Picture shot = shoot(drive, "video");
  ASSERT_GT(shot.width(), 0);

  HostScreen showing;
  showing.overlay.kind = OverlayKind::RewardedVideo;
  OverlayLayout layout = overlayLayout(showing, {1280, 720});
  EXPECT_GT(shot.countBrighterThan(layout.closeButton, kInk), 60) << "关闭 on its button";
  Rect countdown{layout.panel.x, layout.panel.y + 100, layout.panel.width, layout.panel.height - 220};
  EXPECT_GT(shot.countBrighterThan(countdown, 200), 60) << "剩余 … 秒, pale blue on the navy panel";
  // The progress bar's gold runs along the panel's lower part.
  Rect bar{layout.panel.x + 60, layout.panel.y + 100, 200, 14};
  EXPECT_GT(shot.shareNear(bar, {255, 204, 26}, 60), 0.5);
  expectCleanEnd(drive);
}

TEST_F(Pictures, PlayInAWindowWritesTheFrameItShows) {
  std::filesystem::path file = dir_.path() / "window.png";
  std::string command = "XDG_CONFIG_HOME='" + dir_.path().string() + "' '" SEA_GAME_BINARY "' play --content '" +
                        std::string(SEA_CONTENT_DIR) + "' --profile '" + profile_.path().string() +
                        "' --scene startMenu --screenshot '" + file.string() + "' --after 0.5 >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  Picture shot(file);
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);
  EXPECT_GT(shot.distinctColors(), 40);
  EXPECT_GT(shot.countBrighterThan(shot.whole(), kInk), 500) << "the menu's labels";
}

TEST_F(Pictures, TheSeasBumpMapRipplesItsSurface) {
  // Two sea surfaces alike but for the bump map, side by side under a camera looking down.
  testing::DriverProcess drive(SEA_GAME_BINARY, inPictureFixture("bumpedSea"));
  drive.send("step 2");
  Picture shot = shoot(drive, "bumpedSea");
  ASSERT_GT(shot.width(), 0);
  // How much a pixel differs from its right neighbour, on average over a rect.
  auto roughness = [&](const Rect& r) {
    long sum = 0, count = 0;
    for (int y = int(r.y); y < int(r.y + r.height); y += 2)
      for (int x = int(r.x); x < int(r.x + r.width); x += 2) {
        Pixel a = shot.at(x, y), b = shot.at(x + 1, y);
        sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        ++count;
      }
    return double(sum) / double(count);
  };
  double bumped = roughness({100, 100, 440, 520}), calm = roughness({740, 100, 260, 520});
  EXPECT_GT(bumped, 5 * calm + 0.5) << "bumped " << bumped << ", calm " << calm;
  expectCleanEnd(drive);
}

TEST_F(Pictures, ACameraDeepInFogSeesMostlyFog) {
  testing::DriverProcess drive(SEA_GAME_BINARY, inPictureFixture("deepFog"));
  drive.send("step 2");
  Picture shot = shoot(drive, "fog");
  ASSERT_GT(shot.width(), 0);
  EXPECT_GT(shot.shareNear(shot.whole(), {204, 140, 77}, 12), 0.75) << "fog colour (0.8, 0.55, 0.3) dominates";
  EXPECT_LT(shot.shareNear(shot.whole(), {204, 140, 77}, 12), 1.0) << "the near box still shows through";
  expectCleanEnd(drive);
}

// Fog particles around the camera, which the fog's fade darkens more every
// frame they stay near it, thin away into the background: none turns into
// a dark disc, and those farther off still brighten it.
TEST_F(Pictures, FogParticlesFadingNearTheCameraNeverDarkenWhatIsBehindThem) {
  testing::DriverProcess drive(SEA_GAME_BINARY, inPictureFixture("fogParticles"));
  drive.send("run 2");
  Picture shot = shoot(drive, "fogParticles");
  ASSERT_GT(shot.width(), 0);
  const Pixel background{77, 115, 140};
  long darker = 0, brighter = 0, all = 0;
  for (int y = 0; y < shot.height(); y += 3)
    for (int x = 0; x < shot.width(); x += 3) {
      Pixel p = shot.at(x, y);
      ++all;
      darker += p.r < background.r - 8 || p.g < background.g - 8 || p.b < background.b - 8;
      brighter += p.r > background.r + 8;
    }
  EXPECT_EQ(darker, 0) << "pixels darker than the background";
  EXPECT_GT(double(brighter) / double(all), 0.2) << "the haze shows";
  expectCleanEnd(drive);
}

// A pool's clear water shows its floor: a pale and a dark half of the floor
// stay apart seen through it from above.
TEST_F(Pictures, ClearWaterShowsTheFloorBeneathIt) {
  testing::DriverProcess drive(SEA_GAME_BINARY, inPictureFixture("clearPool"));
  drive.send("step 2");
  Picture shot = shoot(drive, "clearPool");
  ASSERT_GT(shot.width(), 0);
  auto brightness = [&](const Rect& r) {
    long sum = 0, count = 0;
    for (int y = int(r.y); y < int(r.y + r.height); y += 4)
      for (int x = int(r.x); x < int(r.x + r.width); x += 4) {
        Pixel p = shot.at(x, y);
        sum += p.r + p.g + p.b;
        ++count;
      }
    return double(sum) / double(3 * count);
  };
  const double pale = brightness({300, 60, 300, 300}), dark = brightness({680, 60, 300, 300});
  EXPECT_GT(pale - dark, 60) << "pale " << pale << ", dark " << dark;
  expectCleanEnd(drive);
}

}  // namespace
}  // namespace sea
