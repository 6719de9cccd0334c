// The settings of an engine with a settings file: a first start writes the
// locale's language, a change is applied to the services at once and is
// there again after a restart, and a broken file is reported, moved aside
// untouched, and the defaults hold.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/input/InputService.h"
#include "engine/render/RenderService.h"
#include "engine/settings/SettingsFile.h"
#include "engine/settings/SettingsService.h"
#include "engine/ui/UiService.h"
#include "support/EnvironmentOverride.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Starts whole engines on one settings path and checks what reaches the file, the shown texts, the
// renderer and the key bindings. Each call of start() builds a new engine from the same
// configuration, while the fixture keeps the directories, so a second start in one test finds what
// the first left on disk. A test has to prepare the environment or the file before start(),
// because the settings are already in force when it returns.
class SettingsOfAnEngine : public ::testing::Test {
 protected:
  std::unique_ptr<Engine> start() {
    EngineConfig c;
    c.contentDir = SEA_CONTENT_DIR;
    c.profileDir = profile_.path();
    c.settingsFile = file_;
    return std::make_unique<Engine>(c);
  }
  testing::TempDir dir_, profile_;
  // Initialised from dir_, so dir_ must stay declared above it. The "sharksea" directory is not
  // made here; a first start has to create it.
  std::filesystem::path file_ = dir_.path() / "sharksea" / "settings.json";
};

TEST_F(SettingsOfAnEngine, AFirstStartWritesTheLocalesLanguage) {
  testing::EnvironmentOverride env;
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.set(name, nullptr);
  env.set("LANG", "en_AU.UTF-8");
  auto engine = start();
  EXPECT_EQ(engine->settings().current().language, "en");
  EXPECT_EQ(engine->ui().texts().language(), "en");
  EXPECT_EQ(engine->ui().texts().shown("开始游戏"), "Play");
  PlayerSettings kept;
  std::string error;
  // The engine is still running here, so the file must have been written during the start and not
  // at shutdown.
  ASSERT_EQ(readSettingsFile(file_, kept, error), SettingsRead::Read) << error;
  EXPECT_EQ(kept.language, "en");
}

TEST_F(SettingsOfAnEngine, AChangeIsAppliedAtOnceAndSurvivesARestart) {
  PlayerSettings s;
  s.renderScale = 0.6f;
  s.language = "en";
  s.bindings = {{"Jump", false, false, KeyCode::J}};
  {
    // This engine ends with the block, before the next one is built, so the two never run side by
    // side on the same file.
    auto engine = start();
    engine->settings().change(s);
    EXPECT_FLOAT_EQ(engine->render().renderScale(), 0.6f);
    EXPECT_EQ(engine->ui().texts().shown("返回"), "Back");
    EXPECT_EQ(Settings::boundKey("Jump", false, false), KeyCode::J);
  }
  auto again = start();
  EXPECT_EQ(again->settings().current(), s);
  EXPECT_FLOAT_EQ(again->render().renderScale(), 0.6f);
  EXPECT_EQ(again->ui().texts().shown("返回"), "Back");
  EXPECT_EQ(Settings::boundKey("Jump", false, false), KeyCode::J);
}

TEST_F(SettingsOfAnEngine, ABrokenFileIsReportedMovedAsideAndTheDefaultsHold) {
  // An output stream does not create missing directories, and no engine has run yet to make this
  // one.
  std::filesystem::create_directories(file_.parent_path());
  const std::string broken = R"({"volume": {"master": "loud"}})";
  std::ofstream(file_) << broken;
  auto engine = start();
  EXPECT_EQ(engine->settings().current(), PlayerSettings{});
  auto lines = engine->log().take();
  ASSERT_FALSE(lines.empty());
  // Only the first line is examined, so anything logged earlier during the start would fail these
  // checks.
  EXPECT_NE(lines.front().text.find("/volume/master"), std::string::npos) << lines.front().text;
  EXPECT_NE(lines.front().text.find("moved aside as"), std::string::npos) << lines.front().text;
  std::vector<std::filesystem::path> aside;
  // The end of the new name is not fixed, so the directory is searched by prefix, and exactly one
  // match is expected.
  for (const auto& e : std::filesystem::directory_iterator(file_.parent_path()))
    if (e.path().filename().string().starts_with("settings.json.broken-")) aside.push_back(e.path());
  ASSERT_EQ(aside.size(), 1u);
  std::stringstream kept;
  kept << std::ifstream(aside[0]).rdbuf();
  EXPECT_EQ(kept.str(), broken) << "the broken file is kept as it was";

  // The next change is kept in a fresh file.
  PlayerSettings s = engine->settings().current();
  s.invertY = true;
  engine->settings().change(s);
  PlayerSettings read;
  std::string error;
  EXPECT_EQ(readSettingsFile(file_, read, error), SettingsRead::Read) << error;
  EXPECT_TRUE(read.invertY);
}

}  // namespace
}  // namespace sea
