// Render settings: a scene's RenderSettingsAsset applies its look, a script
// switches fog and ambient light at run time, every scene load puts the
// defaults back first, and how much fog hides at a distance in each mode.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/core/scene/SceneManager.h"
#include "platform/render.h"
#include "platform/scenes.h"
#include "platform/script.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {

// Switches the look while `underwater` is set, the way the camera's water
// check does.
class FogSwitch : public Script {
 public:
  // These are the values without a scene. The "foggy" scene brings its own for the script on its
  // camera: the tests expect the colour (0, 0.1, 0.3) and an end of 12, not black and 10.
  bool underwater = false;
  Color underwaterColor{0, 0, 0, 1};
  float underwaterEnd = 10;
  void onFrame() override {
    // Clearing `underwater` only stops the writing. The colours and distances set last stay until
    // something else changes them, such as a scene load.
    if (!underwater) return;
    RenderSettings::setAmbientLight(underwaterColor);
    RenderSettings::setFogColor(underwaterColor);
    RenderSettings::setFogStartDistance(0);
    RenderSettings::setFogEndDistance(underwaterEnd);
  }
  static void describe(TypeInfo<FogSwitch>& t) {
    t.field("underwater", &FogSwitch::underwater);
    t.field("underwaterColor", &FogSwitch::underwaterColor);
    t.field("underwaterEnd", &FogSwitch::underwaterEnd);
  }
};
SEA_REGISTER(FogSwitch);

namespace {

class RenderLooks : public ::testing::Test {
 protected:
  testing::TestEngine engine{testing::fixture("render")};
  // A failed ASSERT leaves only this helper, not the test that called it, so the checks after it
  // still run and may fail as well.
  void load(const char* scene) { ASSERT_TRUE(engine->scenes().loadNow(scene)) << scene; }
  // Compares with a freshly made RenderLook, so a changed default needs no change here. Fog
  // density and ambient intensity are not among the values compared; the test that changes the
  // density checks it itself.
  void expectDefaults() {
    RenderLook defaults;
    EXPECT_EQ(RenderSettings::fog(), defaults.fog);
    EXPECT_EQ(RenderSettings::fogMode(), defaults.fogMode);
    EXPECT_EQ(RenderSettings::fogColor(), defaults.fogColor);
    EXPECT_EQ(RenderSettings::fogStartDistance(), defaults.fogStartDistance);
    EXPECT_EQ(RenderSettings::fogEndDistance(), defaults.fogEndDistance);
    EXPECT_EQ(RenderSettings::ambientLight(), defaults.ambientLight);
    EXPECT_EQ(RenderSettings::sun(), nullptr);
  }
  void expectFoggySceneLook() {
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
    EXPECT_EQ(RenderSettings::fogColor(), (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(RenderSettings::fogStartDistance(), 10);
    EXPECT_EQ(RenderSettings::fogEndDistance(), 80);
    EXPECT_EQ(RenderSettings::ambientLight(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(RenderSettings::ambientIntensity(), 0.8f);
    // Stops here when there is no sun, since the next line dereferences it.
    ASSERT_NE(RenderSettings::sun(), nullptr);
    EXPECT_EQ(&RenderSettings::sun()->object(), findPath("/Sun"));
  }
};

TEST_F(RenderLooks, ASceneBringsItsLookAndAScriptSwitchesIt) {
  load("foggy");
  expectFoggySceneLook();
  // The script runs in this frame with `underwater` still false, which shows that its early return
  // leaves the scene's look alone.
  engine->frame();
  EXPECT_EQ(RenderSettings::fogEndDistance(), 80) << "nothing switches while above water";

  auto* sw = &testing::findOrFail<FogSwitch>("/Main Camera");
  sw->underwater = true;
  engine->frame();
  EXPECT_EQ(RenderSettings::fogColor(), (Color{0, 0.1f, 0.3f, 1}));
  EXPECT_EQ(RenderSettings::ambientLight(), (Color{0, 0.1f, 0.3f, 1}));
  EXPECT_EQ(RenderSettings::fogStartDistance(), 0);
  EXPECT_EQ(RenderSettings::fogEndDistance(), 12);
  EXPECT_TRUE(RenderSettings::fog()) << "the switch leaves fog on and its mode alone";
  EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
}

TEST_F(RenderLooks, EverySceneLoadStartsFromTheDefaults) {
  load("foggy");
  testing::findOrFail<FogSwitch>("/Main Camera").underwater = true;
  engine->frame();
  // Neither the script nor the "foggy" checks touch the density, so it is changed by hand to give
  // the next load something more to put back.
  RenderSettings::setFogDensity(0.5f);

  load("plain");
  expectDefaults();
  EXPECT_EQ(RenderSettings::fogDensity(), RenderLook{}.fogDensity);

  load("foggy");
  expectFoggySceneLook();
  // Loading the scene that is already open must also start afresh, so fog switched off by hand
  // comes back on.
  RenderSettings::setFog(false);
  load("foggy");
  expectFoggySceneLook();
}

TEST_F(RenderLooks, AFailedLoadLeavesTheLookAsItWas) {
  load("foggy");
  // 33 differs from the scene's own 80, so a failed load that applied the old scene's look again
  // would be noticed, not just one that fell back to the defaults.
  RenderSettings::setFogEndDistance(33);
  EXPECT_FALSE(engine->scenes().loadNow("brokenMesh"));
  EXPECT_EQ(RenderSettings::fogEndDistance(), 33);
}

TEST_F(RenderLooks, AWordThatIsNoFogModeRefusesTheScene) {
  testing::TempDir content;
  std::filesystem::create_directories(content.path() / "scenes");
  std::ofstream(content.path() / "scenes/build.json") << R"({"scenes": ["odd"]})";
  std::ofstream(content.path() / "scenes/odd.json")
      << R"({"objects": [{"name": "Look", "components": [{"type": "RenderSettingsAsset", "fields": {"fogMode": "thick"}}]}]})";
  // The fixture's engine reads the "render" folder, so this test needs one of its own, made once
  // both files are written. `content` is declared first and so outlives it.
  testing::TestEngine own(content.path());
  std::string error;
  EXPECT_FALSE(own->scenes().loadNow("odd", &error));
  EXPECT_NE(error.find("fields/fogMode"), std::string::npos) << error;
  EXPECT_NE(error.find(R"(expected one of "linear", "exponential", "exp2", got "thick")"), std::string::npos)
      << error;
}

TEST(FogAmount, EachModeHidesAsMuchAsItShould) {
  testing::TestEngine engine;
  struct Case {
    bool on;
    FogMode mode;
    float density, start, end, distance, expected;
  };
  // Linear fog grows evenly from start to end: at 45 between 10 and 80 it is 35 / 70 = 0.5, and it
  // is held to 0 and 1 outside. With start and end both 20 there is no span to divide by, and it
  // steps from 0 to 1 at 20. The exponential mode gives 1 - exp(-0.1 × 10), the squared one 1 -
  // exp(-(0.1 × 20)²).
  const Case cases[] = {
      {false, FogMode::Linear, 0, 10, 80, 50, 0},
      {true, FogMode::Linear, 0, 10, 80, 5, 0},
      {true, FogMode::Linear, 0, 10, 80, 45, 0.5f},
      {true, FogMode::Linear, 0, 10, 80, 200, 1},
      {true, FogMode::Linear, 0, 20, 20, 19, 0},
      {true, FogMode::Linear, 0, 20, 20, 20, 1},
      {true, FogMode::Exponential, 0.1f, 0, 0, 10, 1 - std::exp(-1.0f)},
      {true, FogMode::ExponentialSquared, 0.1f, 0, 0, 20, 1 - std::exp(-4.0f)},
  };
  for (const Case& c : cases) {
    // Each case sets all five values, so nothing is left over from the case before it.
    RenderSettings::setFog(c.on);
    RenderSettings::setFogMode(c.mode);
    RenderSettings::setFogDensity(c.density);
    RenderSettings::setFogStartDistance(c.start);
    RenderSettings::setFogEndDistance(c.end);
    EXPECT_NEAR(RenderSettings::fogAmount(c.distance), c.expected, 1e-5f)
        << int(c.mode) << " at " << c.distance;
  }
}

}  // namespace
}  // namespace sea
