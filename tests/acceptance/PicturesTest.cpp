// Pictures of the real program drawn with OpenGL (Mesa's software renderer
// under Xvfb when no display is there): the start menu, the level selection
// and a level at its start show what a player must see, the minimap shows
// the sea filmed from above, the first view ashore looks out over the
// beach, a sea's bump map ripples its surface, a
// camera deep in fog sees mostly fog, fog particles fade into the
// background near the camera, and clear water shows its floor; every
// family of the game's models, each model drawn alone, is drawn, lit and of
// its size; the sea runs on from a rippling tile into the open sea without
// a seam, sharp close by, and meets a sky of gradient, sun and clouds at the
// horizon; a lamp lights whatever its range reaches.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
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
  auto meanLuma = [&](int fromX, int toX) {
    double sum = 0;
    long all = 0;
    for (int y = 180; y < 330; y += 3)  // the boat's rows, in the middle below the horizon
      for (int x = fromX; x < toX; x += 3, ++all) sum += luma(shot.at(x, y));
    return sum / double(all);
  };
  // The boat (its deck in its lamp's light, its painted hull and dark outboard) against the sea on either side.
  const double boat = meanLuma(560, 720), beside = (meanLuma(380, 520) + meanLuma(760, 900)) / 2;
  EXPECT_GT(boat, 70) << "the boat stands out, no black shape";
  EXPECT_GT(boat, beside * 1.5) << "brighter than the sea around it";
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

// Stepping ashore on level 8's beach: the first view is of the island, not
// of the inside of the character that stands for the player.
TEST_F(Pictures, TheFirstViewAshoreLooksOutOverTheBeach) {
  testing::DriverProcess drive(SEA_GAME_BINARY, {"--content", SEA_CONTENT_DIR, "--profile", profile_.path().string()});
  ASSERT_TRUE(drive.send("setglobal PlayerPositionManager.currentLevel 7")["ok"]);
  ASSERT_TRUE(drive.send("load gameplay")["ok"]);
  drive.send("run 2.5");
  ASSERT_TRUE(drive.send("click /Canvas/ObjectivePanel/StartButton")["ok"]);
  drive.send("run 6.5");
  ASSERT_TRUE(drive.send("move /PlayerHolder/Boat1 2800 0 80")["ok"]);  // its bow on the south beach
  drive.send("step 2");
  ASSERT_TRUE(drive.send("click /Canvas/BoatToManButton")["ok"]);
  drive.send("run 1");
  ASSERT_TRUE(drive.send("get /FirstPersonPlayer")["activeInHierarchy"]);
  Picture shot = shoot(drive, "firstViewAshore");
  ASSERT_GT(shot.width(), 0);
  const Rect view{200, 200, 880, 320};  // the middle of the view, clear of the HUD
  EXPECT_LT(shot.shareNear(view, shot.at(640, 420), 16), 0.5) << "the view is not one flat colour";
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

// One of the game's models on the stage, and what it should measure: its
// length across the picture (its +Z turned to run across), or its height.
struct Subject {
  const char* mesh;
  float metres;
  bool height = false;
};

struct ModelFamily {
  const char* name;
  std::vector<Subject> subjects;
  float spacing;  // metres between them, along x
  Vec3 eye;       // the camera's place; it looks along +Z at them
};

// A subject's pixels on the stage's magenta, in the band of the picture it stands in.
struct Silhouette {
  int pixels = 0, minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
  double light = 0;  // mean brightness of its pixels
  std::set<int> colours;
};

Silhouette silhouetteIn(const Picture& p, int fromX, int toX) {
  Silhouette s;
  for (int y = 0; y < p.height(); ++y)
    for (int x = std::max(fromX, 0); x < std::min(toX, p.width()); ++x) {
      Pixel c = p.at(x, y);
      if (c.r > 200 && c.b > 200 && c.g < 60) continue;  // the stage's background
      ++s.pixels;
      s.minX = std::min(s.minX, x), s.maxX = std::max(s.maxX, x);
      s.minY = std::min(s.minY, y), s.maxY = std::max(s.maxY, y);
      s.light += (c.r + c.g + c.b) / 3.0;
      s.colours.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
    }
  if (s.pixels) s.light /= s.pixels;
  return s;
}

TEST_F(Pictures, EachFamilyOfModelsIsDrawnLitAndOfItsSize) {
  const ModelFamily families[] = {
      {"boats", {{"procedural:boat1", 5.6f}, {"procedural:boat2", 6.9f}, {"procedural:boat3", 5.0f},
                 {"procedural:boat4", 7.4f}}, 9, {13.5f, 1, -26}},
      {"the shark", {{"procedural:shark", 3.4f}}, 0, {0, 0.2f, -9}},
      {"people", {{"procedural:humanoid", 1.78f, true}, {"procedural:swimmer", 1.8f, true},
                  {"procedural:swimmerClothes", 1.36f, true}}, 1.5f, {1.5f, 0.9f, -6}},
      {"guns and the bow", {{"procedural:bow", 1.36f, true}, {"procedural:rifle", 1.17f},
                            {"procedural:shotgun", 1.4f}, {"procedural:huntingRifle", 1.5f}}, 2, {3, 0, -7}},
      {"spears, sword and revolver", {{"procedural:woodenSpear", 1.98f}, {"procedural:ironSpear", 2.1f},
                                     {"procedural:sword", 1.02f}, {"procedural:revolver", 0.33f}},
       2.8f, {4.2f, 0, -11}},
      {"an island", {{"procedural:island", 28}}, 0, {0, 1, -34}},
      {"a palm", {{"procedural:palm", 5.6f, true}}, 0, {0, 2.5f, -14}},
      {"rocks, bushes and small props", {{"procedural:rock", 2.3f}, {"procedural:bush", 1.45f},
                                        {"procedural:buoy", 1.9f, true}, {"procedural:barrel", 0.9f, true}},
       4, {6, 0.5f, -14}},
      {"a lighthouse and a gate", {{"procedural:lighthouse", 14.4f, true}, {"procedural:gatePost", 8.6f, true}}, 10,
       {5, 3, -34}},
      {"a dock", {{"procedural:dock", 15}}, 0, {0, 0, -40}},
  };
  testing::DriverProcess drive(SEA_GAME_BINARY, inPictureFixture("modelStage"));
  for (const ModelFamily& family : families) {
    SCOPED_TRACE(family.name);
    for (size_t i = 0; i < 4; ++i) {
      std::string subject = "/Subject" + std::to_string(i + 1);
      if (i < family.subjects.size()) {
        ASSERT_TRUE(drive.send("setfield " + subject + " MeshFilter mesh " + family.subjects[i].mesh)["ok"]);
        drive.send("move " + subject + " " + std::to_string(family.spacing * float(i)) + " 0 0");
      } else {
        drive.send("move " + subject + " -300 0 0");
      }
    }
    drive.send("move /Eye " + std::to_string(family.eye.x) + " " + std::to_string(family.eye.y) + " " +
               std::to_string(family.eye.z));
    ASSERT_TRUE(drive.send("setfield /Sun Light intensity 1.1")["ok"]);
    drive.send("step 1");
    Picture lit = shoot(drive, std::string("family") + std::to_string(&family - families));
    drive.send("setfield /Sun Light intensity 0");
    drive.send("step 1");
    Picture dark = shoot(drive, std::string("familyDark") + std::to_string(&family - families));
    ASSERT_GT(lit.width(), 0);
    // Pixels a metre at the subjects' depth: a 40° view 720 pixels high.
    const float perMetre = 720 / (2 * -family.eye.z * std::tan(20 * kPi / 180));
    for (size_t i = 0; i < family.subjects.size(); ++i) {
      const Subject& s = family.subjects[i];
      SCOPED_TRACE(s.mesh);
      float centre = 640 + (family.spacing * float(i) - family.eye.x) * perMetre;
      int half = family.spacing > 0 ? int(family.spacing * perMetre / 2) : 640;
      Silhouette shape = silhouetteIn(lit, int(centre) - half, int(centre) + half);
      Silhouette unlit = silhouetteIn(dark, int(centre) - half, int(centre) + half);
      ASSERT_GT(shape.pixels, 150) << "drawn";
      float measured = float(s.height ? shape.maxY - shape.minY : shape.maxX - shape.minX) / perMetre;
      EXPECT_NEAR(measured, s.metres, s.metres * 0.12f) << "its size on the screen";
      EXPECT_GT(shape.light, unlit.light * 1.25) << "lit by the sun";
      EXPECT_GT(shape.colours.size(), 8u) << "shaded and coloured, not one flat tone";
    }
  }
  expectCleanEnd(drive);
}

// Mean colour and how much each pixel differs from its right neighbour, over a rect.
struct Surface {
  double r = 0, g = 0, b = 0, roughness = 0;
};

Surface surfaceOf(const Picture& p, const Rect& area) {
  Surface s;
  long n = 0;
  for (int y = int(area.y); y < int(area.y + area.height); y += 2)
    for (int x = int(area.x); x < int(area.x + area.width); x += 2) {
      Pixel a = p.at(x, y), c = p.at(x + 1, y);
      s.r += a.r, s.g += a.g, s.b += a.b;
      s.roughness += std::abs(a.r - c.r) + std::abs(a.g - c.g) + std::abs(a.b - c.b);
      ++n;
    }
  s.r /= double(n), s.g /= double(n), s.b /= double(n), s.roughness /= double(n);
  return s;
}

TEST_F(Pictures, TheSeaRunsOnWithoutASeamSharpCloseByAndMeetsTheSkyAtTheHorizon) {
  // The camera 3 m above a rippling tile, a second tile and the open sea beyond, the sun low ahead.
  // The far tile scrolls its texture at its own pace: shot twice, alike but for that pace.
  auto shotWithFarScroll = [&](const char* speed, const std::string& name) {
    testing::DriverProcess drive(SEA_GAME_BINARY, inPictureFixture("seaAndSky"));
    EXPECT_TRUE(drive.send(std::string("setfield /Sea/Far WaterMoverjs scrollSpeed ") + speed)["ok"]);
    drive.send("step 30");
    Picture shot = shoot(drive, name);
    expectCleanEnd(drive);
    return shot;
  };
  Picture withTile = shotWithFarScroll("0.4", "seaAlike");
  Picture scrolled = shotWithFarScroll("7", "seaScrolled");
  ASSERT_GT(withTile.width(), 0);
  const Rect farTile{100, 300, 1080, 40};  // where the second tile lies, 50 … 100 m out
  long differ = 0, all = 0;
  for (int y = int(farTile.y); y < int(farTile.y + farTile.height); ++y)
    for (int x = int(farTile.x); x < int(farTile.x + farTile.width); ++x, ++all) {
      Pixel a = withTile.at(x, y), b = scrolled.at(x, y);
      differ += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6;
    }
  EXPECT_LT(double(differ) / double(all), 0.01) << "a tile's own scroll shows no seam against its neighbours";

  const Rect nearby{100, 0, 1080, 240};  // the sea close below the camera
  Surface tile = surfaceOf(withTile, nearby);
  EXPECT_GT(tile.roughness, 2) << "ripples close by are sharp, not a blur";
  EXPECT_GT(tile.b, tile.r + 40) << "blue water";

  // Just above and just below the horizon (the middle row) the colours meet.
  Surface above = surfaceOf(withTile, {0, 362, 1280, 4}), below = surfaceOf(withTile, {0, 354, 1280, 4});
  EXPECT_NEAR(above.g, below.g, 14);
  EXPECT_NEAR(above.b, below.b, 14) << "the far sea fades into the sky's horizon";
  // Up the sky the blue deepens between the clouds, which break it up; the sun's disc stands out ahead.
  auto deepest = [&](int y) {
    int r = 255;
    for (int x = 0; x < 1280; x += 2) r = std::min(r, withTile.at(x, y).r);
    return r;
  };
  EXPECT_LT(deepest(700), deepest(380) - 40) << "a gradient from the pale horizon to a deep blue overhead";
  EXPECT_GT(surfaceOf(withTile, {0, 560, 1280, 150}).roughness, 1) << "clouds";
  EXPECT_GT(withTile.countBrighterThan({610, 490, 60, 60}, 245), 200) << "the sun's disc";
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

// A lamp near one end of a long wall lights that end, though the wall's
// middle lies far beyond its range; the far end keeps the dark.
TEST_F(Pictures, ALampLightsTheNearEndOfAWallWhoseMiddleLiesBeyondItsRange) {
  testing::DriverProcess drive(SEA_GAME_BINARY, inPictureFixture("lampByAWall"));
  drive.send("step 2");
  Picture shot = shoot(drive, "lampByAWall");
  ASSERT_GT(shot.width(), 0);
  const Rect byTheLamp{120, 330, 100, 60}, farEnd{1040, 330, 100, 60};
  EXPECT_GT(shot.countBrighterThan(byTheLamp, 70), 2000) << "the wall in the lamp's light";
  EXPECT_GT(shot.shareNear(farEnd, {0, 0, 0}, 25), 0.95) << "the wall beyond its reach";
  expectCleanEnd(drive);
}

}  // namespace
}  // namespace sea
