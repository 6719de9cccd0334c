// The settings file: what is written comes back, a missing file is told
// apart, a file that is not sound is refused naming the place and the
// reason, values are kept within their ranges, and a first start's
// language follows the locale.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/settings/SettingsFile.h"
#include "support/EnvironmentOverride.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Exercises the settings functions from outside: reading and writing go through real files in a
// temporary directory, while range limiting and the choice of language work on plain values. A
// read answers Missing, Read or Broken and also fills two out parameters, the settings and an
// error text, so the tests look at the answer and at what is left in those parameters. The tests
// share no state; each builds its own directory or environment override.
TEST(SettingsFile, WhatIsWrittenIsReadBackAndAMissingFileIsTold) {
  testing::TempDir dir;
  std::filesystem::path file = dir.path() / "nested" / "settings.json";
  PlayerSettings read;
  std::string error;
  EXPECT_EQ(readSettingsFile(file, read, error), SettingsRead::Missing);

  PlayerSettings s;
  // These values lie inside the limits that withinRanges enforces, for example 2.5 against a
  // sensitivity limit of 4, so limiting cannot explain a difference in the comparison below.
  s.masterVolume = 0.5f;
  s.musicVolume = 0.2f;
  s.effectsVolume = 0;
  s.fullscreen = true;
  s.windowWidth = 1600;
  s.windowHeight = 900;
  s.renderScale = 0.7f;
  s.mouseSensitivity = 2.5f;
  s.invertY = true;
  s.language = "en";
  // The second key is computed as thirteen past JoystickButton0, so the round trip covers a
  // joystick button as well as a keyboard key.
  s.bindings = {{"Jump", false, false, KeyCode::J}, {"Horizontal", true, true, KeyCode(int(KeyCode::JoystickButton0) + 13)}};
  ASSERT_TRUE(writeSettingsFile(file, s, error)) << error;
  ASSERT_EQ(readSettingsFile(file, read, error), SettingsRead::Read) << error;
  EXPECT_EQ(read, s);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp-" + std::to_string(getpid()))) << "no temporary file stays";
}

TEST(SettingsFile, AnUnsoundFileIsRefusedNamingThePlace) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"not json", ": "},
      {"[1280, 720]", "expected an object"},
      {R"({"window": {"width": 10}})", "/window/width"},
      {R"({"window": {"width": "wide"}})", "/window/width"},
      {R"({"volume": {"master": 2}})", "/volume/master"},
      {R"({"language": "fr"})", "the language is zh or en, not 'fr'"},
      {R"({"colour": "blue"})", "colour"},
      {R"({"bindings": [{"input": "Jump", "device": "mouse", "key": "j"}]})", "/bindings/0/device"},
      {R"({"bindings": [{"input": "Jump", "device": "keyboard", "key": "lft"}]})", "no key is named 'lft'"},
      {R"({"bindings": [{"input": "Jump", "device": "gamepad", "key": "j"}]})", "a gamepad binding takes a joystick button"},
      {R"({"version": 7})", "/version"},
      {R"({"mouse": {"sensitivity": [[[[[1]]]]]}})", ""},
  };
  testing::TempDir dir;
  std::filesystem::path file = dir.path() / "settings.json";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read. Each case overwrites the one before.
    std::ofstream(file) << c.text;
    PlayerSettings read;
    // This is neither zh nor en, so finding it again after the read shows that a refused file
    // leaves the caller's settings alone.
    read.language = "untouched";
    std::string error;
    EXPECT_EQ(readSettingsFile(file, read, error), SettingsRead::Broken);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(read.language, "untouched");
  }
}

TEST(SettingsFile, ValuesAreKeptWithinTheirRanges) {
  PlayerSettings wild;
  wild.masterVolume = 5;
  wild.musicVolume = -1;
  // NaN compares false with everything, so a plain minimum and maximum check can let it through;
  // the expected result is full volume, 1, and not the lower limit.
  wild.effectsVolume = std::numeric_limits<float>::quiet_NaN();
  wild.windowWidth = 10;
  wild.windowHeight = 100000;
  wild.renderScale = 0.1f;
  wild.mouseSensitivity = 100;
  wild.language = "xx";
  // One binding has no input name and the other no key; either lack is enough for the binding to
  // be dropped.
  wild.bindings = {{"", false, false, KeyCode::J}, {"Jump", false, false, KeyCode::None}};
  PlayerSettings s = withinRanges(wild);
  EXPECT_EQ(s.masterVolume, 1);
  EXPECT_EQ(s.musicVolume, 0);
  EXPECT_EQ(s.effectsVolume, 1);
  EXPECT_EQ(s.windowWidth, 640);
  EXPECT_EQ(s.windowHeight, 4320);
  EXPECT_EQ(s.renderScale, 0.5f);
  EXPECT_EQ(s.mouseSensitivity, 4);
  EXPECT_EQ(s.language, "zh");
  EXPECT_TRUE(s.bindings.empty());
}

// The rows fix an order: LANGUAGE beats LC_ALL, and LC_ALL beats LANG. "zh_CN:zh" wins over
// "fr_FR.UTF-8", and "POSIX" wins over "en_US.UTF-8". Another language such as de_DE gives en,
// while C, POSIX or nothing at all gives zh.
TEST(SettingsFile, AFirstStartsLanguageFollowsTheLocale) {
  const struct {
    const char *language, *lcAll, *lang, *chosen;
  } cases[] = {
      {nullptr, nullptr, nullptr, "zh"},           {nullptr, nullptr, "zh_CN.UTF-8", "zh"},
      {nullptr, nullptr, "en_GB.UTF-8", "en"},     {nullptr, nullptr, "de_DE.UTF-8", "en"},
      {nullptr, nullptr, "C.UTF-8", "zh"},         {nullptr, "POSIX", "en_US.UTF-8", "zh"},
      {"en_US:en", nullptr, "zh_TW.UTF-8", "en"},  {"zh_CN:zh", "fr_FR.UTF-8", nullptr, "zh"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " + (c.lcAll ? c.lcAll : "-") + " " +
                 (c.lang ? c.lang : "-"));
    testing::EnvironmentOverride env;
    env.set("LANGUAGE", c.language);
    env.set("LC_ALL", c.lcAll);
    // Passed as null in each case, so that the machine's own value does not decide the outcome.
    env.set("LC_MESSAGES", nullptr);
    env.set("LANG", c.lang);
    EXPECT_EQ(languageFromLocale(), c.chosen);
  }
}

}  // namespace
}  // namespace sea
