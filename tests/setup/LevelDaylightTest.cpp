// The day of each level in the real gameplay scene: the level opens at its
// own hour (level 1 at dusk, level 8 with the night to come while it runs),
// and as the hour runs on the light follows the sun: a sky as bright as the
// light it gives, a moon and an ambient light that keep the night readable,
// lamps that burn from dusk to dawn. And the time-of-day table read with
// its range checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/data/JsonValue.h"
#include "engine/core/scene/SceneManager.h"
#include "kits/survival/World.h"
#include "platform/camera.h"
#include "progress/GameManager.h"
#include "progress/MarlinorStudio.h"
#include "progress/TimeManager.h"
#include "setup/LevelDaylight.h"
#include "setup/PlayerPositionManager.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

float luma(Color c) { return 0.3f * c.x + 0.59f * c.y + 0.11f * c.z; }

class LevelDay : public ::testing::Test {
 protected:
  void TearDown() override { PlayerPositionManager::currentLevel = 0; }
  void open(int level) {
    PlayerPositionManager::currentLevel = level;
    TimeManager::isTimerPaused = true;
    ASSERT_TRUE(engine->scenes().loadNow("gameplay"));
    engine->frame();
  }
  TimeOfDay& day() { return testing::findOrFail<TimeOfDay>("/TimeOfDay"); }
  LevelDaylight& daylight() { return testing::findOrFail<LevelDaylight>("/Daylight"); }
  const MarlinorStudio& table() { return *testing::findOrFail<GameManager>("/GameManager").mMarlinor.get(); }

  // What a player sees by: the light from the sky (sun or moon), the
  // ambient light's brightness, and the horizon's.
  struct Seen {
    float skyLight, ambient, horizon;
  };
  Seen seen() {
    Light* sky = RenderSettings::sun();
    return {sky ? sky->intensity : 0.0f, RenderSettings::ambientIntensity() * luma(RenderSettings::ambientLight()),
            luma(RenderSettings::skyHorizonColor())};
  }
  void expectReadable(const std::string& when) {
    Seen s = seen();
    EXPECT_GE(s.skyLight, 0.3f) << when << ": the sun or the moon lights the sea";
    EXPECT_GE(s.ambient, 0.22f) << when << ": the boat, the sharks and the land keep their shapes";
    EXPECT_LE(s.horizon, 0.3f + 0.7f * s.skyLight) << when << ": no bright sky over a dark sea";
  }

  testing::TestEngine engine{SEA_CONTENT_DIR};
};

TEST_F(LevelDay, EachLevelOpensAtItsOwnHour) {
  for (int level = 0; level < 10; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    open(level);
    const LevelHour& hour = table().levelHours.at(size_t(level));
    EXPECT_NEAR(day().m_Hour, hour.hour, 0.01f);
    EXPECT_EQ(day().m_DayDuration, hour.dayLength);
    expectReadable("at the start");
  }
  open(0);
  EXPECT_GT(daylight().sunElevation(), 0) << "level 1 opens at dusk: the sun still up";
  EXPECT_LT(daylight().sunElevation(), 15) << "and low";
  open(7);
  const MarlinorStudio& t = table();
  float lastHour = t.levelHours[7].hour + float(t.levelTimes[7]) / t.levelHours[7].dayLength * 24;
  EXPECT_FALSE(day().IsNight());
  EXPECT_GE(lastHour, day().m_NightStart) << "level 8's night falls while it runs";
}

// Every hour a level passes through while its time runs, and the night
// after: readable, and lamps burning once the sun is down.
TEST_F(LevelDay, TheLightFollowsTheSunThroughEachLevelsTime) {
  for (int level : {0, 1, 7, 9}) {
    open(level);
    const MarlinorStudio& t = table();
    const LevelHour h = t.levelHours[size_t(level)];
    float span = float(t.levelTimes[size_t(level)]) / h.dayLength * 24 + 3;
    for (float hour = h.hour; hour <= h.hour + span; hour += 0.25f) {
      day().m_Hour = std::fmod(hour, 24.0f);
      engine->frame();
      std::string when = "level index " + std::to_string(level) + " at " + std::to_string(day().m_Hour);
      expectReadable(when);
      Light& lamp = testing::findOrFail<Light>("/PlayerHolder/Boat1/Lamp");
      if (daylight().sunElevation() < -2) {
        EXPECT_TRUE(lamp.enabled() && lamp.intensity > 0) << when << ": the boat's lamp burns";
      }
      if (daylight().sunElevation() > 12) {
        EXPECT_FALSE(lamp.enabled()) << when;
      }
    }
  }
}

// Played on as it comes: level 1's first two minutes never turn the world black.
TEST_F(LevelDay, LevelOneStaysReadableThroughItsTime) {
  open(0);
  testing::findOrFail<GameManager>("/GameManager").readForGame();
  for (int tenth = 1; tenth <= 13; ++tenth) {
    engine.runFor(10);
    expectReadable(std::to_string(tenth * 10) + " s in");
  }
}

TEST(LevelTable, TimesOfDayAreReadWithinTheirRanges) {
  struct Case {
    const char* hours;
    const char* why;  // "" when the table reads
  };
  const Case cases[] = {
      {R"([{"hour": 17.5, "dayLength": 2400}])", ""},
      {R"([{"hour": 24, "dayLength": 600}])", "timesOfDay/0: hour must lie in 0 … 24"},
      {R"([{"hour": -1, "dayLength": 600}])", "timesOfDay/0: hour must lie in 0 … 24"},
      {R"([{"hour": 9, "dayLength": 0}])", "timesOfDay/0: dayLength must lie above 0"},
      {R"([{"hour": 9, "dayLength": 600}, {"hour": 9}])", "timesOfDay/1: a time of day is"},
      {R"([{"hour": "9", "dayLength": 600}])", "timesOfDay/0: a time of day is"},
      {R"({"hour": 9})", "timesOfDay: a list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hours);
    Value data;
    std::string error;
    ASSERT_TRUE(parseJson(std::string(R"({"levelTimes": [120], "levelObjectives": ["a"], "timesOfDay": )") +
                              c.hours + "}",
                          data, error))
        << error;
    MarlinorStudio table;
    std::string why;
    bool read = MarlinorStudio::fromData(data, table, why);
    EXPECT_EQ(read, std::string(c.why).empty()) << why;
    EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
  }
}

}  // namespace
}  // namespace sea
