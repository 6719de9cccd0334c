// The splash and the start menu in the real scenes: the splash's four
// seconds of game time, what the menu writes when it opens, the sound
// switch, the buttons that lead on, quitting and links.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/audio.h"
#include "platform/script.h"
#include "platform/ui.h"
#include "progress/ProgressKeys.h"
#include "progress/SocailManager.h"
#include "support/CaseNames.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Links that the game accepts go to the log only: no browser starts without a display.
class NoDisplay {
 public:
  // Copies each value into a std::string before unsetting the variable, since the pointer from
  // getenv may not outlive unsetenv. A variable that was not set leaves its slot in saved_ empty.
  NoDisplay() {
    for (size_t i = 0; i < kNames.size(); ++i) {
      if (const char* v = std::getenv(kNames[i])) saved_[i] = v;
      unsetenv(kNames[i]);
    }
  }
  // Puts back only the variables that were set before; one that was absent stays absent instead of
  // coming back as an empty string.
  ~NoDisplay() {
    for (size_t i = 0; i < kNames.size(); ++i)
      if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
  }

 private:
  // The index ties the two arrays together: saved_[i] holds the value of kNames[i], so both must
  // keep the same length.
  static constexpr std::array<const char*, 2> kNames = {"DISPLAY", "WAYLAND_DISPLAY"};
  std::array<std::optional<std::string>, 2> saved_;
};

class StartMenu : public ::testing::Test {
 protected:
  // Declared before the engine on purpose: members are built in order and destroyed in reverse, so
  // the display variables are gone for the engine's whole life.
  NoDisplay noDisplay;
  testing::TestEngine engine{SEA_CONTENT_DIR};

  // Loads the scene and runs one frame so that the scripts have started before a test looks at it.
  // The ASSERT leaves only this helper, so after a failed load the calling test still runs on.
  void open(std::string_view scene) {
    ASSERT_TRUE(engine->scenes().loadNow(scene));
    engine->frame();  // onStart
  }
  Button& button(const std::string& path) { return testing::findOrFail<Button>(path); }
  // Asks for the state in the hierarchy, so a button under a switched-off parent counts as hidden
  // too.
  bool shown(const char* path) { return testing::findOrFail(path).activeInHierarchy(); }
};

struct SplashCase {
  float timeScale;
  double realSeconds;  // until the start menu opens
  friend std::ostream& operator<<(std::ostream& os, const SplashCase& c) {
    return os << "time scale " << c.timeScale;
  }
};

class SplashTimer : public StartMenu, public ::testing::WithParamInterface<SplashCase> {};

// Brackets the moment of the change from both sides. At scale 0.5 the first run ends at 7.9 real
// seconds, 3.95 of game time, still on the splash; the second ends at 8.1, or 4.05, in the menu. A
// change in the four seconds needs new numbers in the cases.
TEST_P(SplashTimer, OpensTheStartMenuAfterFourSecondsOfGameTime) {
  ASSERT_TRUE(engine->scenes().loadNow(0));
  Time::setTimeScale(GetParam().timeScale);
  engine.runFor(GetParam().realSeconds - 0.1);
  EXPECT_EQ(activeScene().name, "splash");
  engine.runFor(0.2);
  EXPECT_EQ(activeScene().name, "startMenu");
}

INSTANTIATE_TEST_SUITE_P(TimeScales, SplashTimer, ::testing::Values(SplashCase{1.0f, 4.0}, SplashCase{0.5f, 8.0}),
                         testing::NamedByPrint());

// What the store holds before the menu opens, and the cash expected after it. The sound needs no
// expected value, because it ends as 1 in each case.
struct StoreCase {
  std::optional<int> cash, sound;  // stored before the menu opens; nullopt: absent
  int cashAfter;
  friend std::ostream& operator<<(std::ostream& os, const StoreCase& c) {
    return os << "cash " << (c.cash ? std::to_string(*c.cash) : "absent") << ", sound "
              << (c.sound ? std::to_string(*c.sound) : "absent");
  }
};

class MenuOpening : public StartMenu, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(MenuOpening, SwitchesTheSoundOnAndKeepsACashBalance) {
  const StoreCase& c = GetParam();
  if (c.cash) Prefs::setInt(keys::playerCash, *c.cash);
  if (c.sound) Prefs::setInt(keys::soundControl, *c.sound);
  // Volume and time scale start away from 1, so finding 1 afterwards shows that opening the scene
  // set them.
  AudioListener::setVolume(0);
  Time::setTimeScale(0.2f);
  open("startMenu");
  // Tells a balance of 0 that was written from a key that is still absent.
  EXPECT_TRUE(Prefs::hasKey(keys::playerCash));
  EXPECT_EQ(Prefs::getInt(keys::playerCash), c.cashAfter);
  EXPECT_EQ(Prefs::getInt(keys::soundControl), 1);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  // The buttons are named for what a press does, not for the present state: with the sound on, the
  // one that switches it off is shown.
  EXPECT_TRUE(shown("/Canvas/SoundOffBtn"));
  EXPECT_FALSE(shown("/Canvas/SoundOnBtn"));
}

// An absent balance becomes 0, while a stored one is kept as it is, even the negative -20, which
// is not raised to 0. The stored sound is tried absent, off and on.
INSTANTIATE_TEST_SUITE_P(Stores, MenuOpening,
                         ::testing::Values(StoreCase{std::nullopt, std::nullopt, 0}, StoreCase{750, 0, 750},
                                           StoreCase{-20, 1, -20}),
                         testing::NamedByPrint());

TEST_F(StartMenu, TheSoundButtonsSwitchAndTheNextVisitSwitchesTheSoundOnAgain) {
  open("startMenu");
  ASSERT_TRUE(button("/Canvas/SoundOffBtn").press());
  EXPECT_EQ(Prefs::getInt(keys::soundControl), 0);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
  EXPECT_TRUE(shown("/Canvas/SoundOnBtn"));
  EXPECT_FALSE(shown("/Canvas/SoundOffBtn"));

  ASSERT_TRUE(button("/Canvas/SoundOnBtn").press());
  EXPECT_EQ(Prefs::getInt(keys::soundControl), 1);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_TRUE(shown("/Canvas/SoundOffBtn"));
  EXPECT_FALSE(shown("/Canvas/SoundOnBtn"));

  // Switches the sound off once more before leaving, so that the last check can tell a fresh
  // switch-on from a setting that was simply carried over.
  ASSERT_TRUE(button("/Canvas/SoundOffBtn").press());
  ASSERT_TRUE(button("/Canvas/ShopButton").press());
  // The press only asks for the scene; the active scene is checked once a frame has run.
  engine->frame();
  ASSERT_EQ(activeScene().name, "shop");
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);  // the volume outlives the load
  open("StartMenu");
  EXPECT_EQ(Prefs::getInt(keys::soundControl), 1);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

// Takes the list of buttons from the scene's own bindings, so a new gotoLevel button is followed
// without a change here; only a new destination has to be added to the expected set.
TEST_F(StartMenu, EverySceneButtonLeadsToItsSceneOfTheBuildList) {
  open("startMenu");
  // Paths and names are kept as strings because each later load replaces the scene, and Button
  // pointers from this one would no longer be valid.
  std::vector<std::pair<std::string, std::string>> leads;  // button path, scene
  for (Button* b : findAll<Button>(true))
    for (const ButtonBinding& binding : b->onClick)
      if (binding.op == "gotoLevel") leads.emplace_back(b->object().path(), binding.arg.asString());

  std::set<std::string> reached;
  for (const auto& [path, scene] : leads) {
    // Each press leads away from the menu, so it is opened afresh for the next button.
    open("startMenu");
    ASSERT_TRUE(button(path).press()) << path;
    engine->frame();
    // Compares build indices, since the name in a binding may be spelled differently from the name
    // the scene carries.
    EXPECT_EQ(activeScene().buildIndex, engine->scenes().indexOf(scene)) << path;
    reached.insert(activeScene().name);
  }
  // Several buttons may lead to one scene, as the set merges them. A menu without any such binding
  // fails here, where the loop alone would pass.
  EXPECT_EQ(reached, (std::set<std::string>{"levelSelection", "shop", "WeaponsShop", "swimmerDemo"}));
  EXPECT_FALSE(engine->log().contains("scene not loaded"));
  EXPECT_TRUE(Prefs::hasKey(keys::playerName));  // the play button clears the player name
  // The fallback "unset" differs from the empty string, so this passes only if an empty name is
  // really stored.
  EXPECT_EQ(Prefs::getString(keys::playerName, "unset"), "");
}

// The link is pressed first, to show that opening it does not ask to quit. The fixture's NoDisplay
// keeps the link in the log.
TEST_F(StartMenu, QuitEndsTheGameAndTheLinkButtonOpensItsWebLink) {
  open("startMenu");
  ASSERT_TRUE(button("/Canvas/LinkButton").press());
  EXPECT_TRUE(engine->log().contains("opening link: https://"));
  EXPECT_FALSE(engine->quitRequested());
  ASSERT_TRUE(button("/Canvas/QuitButton").press());
  EXPECT_TRUE(engine->quitRequested());
}

struct LinkCase {
  const char* link;
  bool opened;
  friend std::ostream& operator<<(std::ostream& os, const LinkCase& c) {
    return *c.link ? os << '"' << c.link << '"' : os << "no link";
  }
};

// Needs no scene, so it stands apart from the StartMenu fixture and the test makes its own
// NoDisplay, again ahead of the engine.
class Links : public ::testing::TestWithParam<LinkCase> {};

TEST_P(Links, OnlyWebLinksAreOpenedAndEveryOtherIsRefusedInTheLog) {
  NoDisplay noDisplay;
  testing::TestEngine engine;
  auto& menu = createObject("SocailManager").addComponent<SocailManager>();
  // Empties the log of start-up lines, so that the one line counted below comes from openThisLink.
  engine->log().take();
  menu.openThisLink(GetParam().link);
  auto lines = engine->log().take();
  ASSERT_EQ(lines.size(), 1u);
  const std::string expected = GetParam().opened ? "opening link: " : "refused to open link";
  // rfind from position 0 can match only at the start, which makes this a test for the prefix.
  EXPECT_EQ(lines[0].text.rfind(expected, 0), 0u) << lines[0].text;
  EXPECT_NE(lines[0].text.find(GetParam().link), std::string::npos) << lines[0].text;
  EXPECT_EQ(lines[0].level, GetParam().opened ? LogLevel::Info : LogLevel::Warning);
}

// A web scheme alone is not enough: the https link followed by a space and more text is refused.
// So are a leading dash, a bare host name, the empty link and other schemes, while a query with ?
// and & is accepted.
INSTANTIATE_TEST_SUITE_P(
    Schemes, Links,
    ::testing::Values(LinkCase{"https://example.com/sharksea", true}, LinkCase{"http://example.com/?a=1&b=2", true},
                      LinkCase{"file:///etc/passwd", false}, LinkCase{"javascript:alert(1)", false},
                      LinkCase{"ftp://example.com/", false}, LinkCase{"", false},
                      LinkCase{"https://example.com/ ; rm -rf ~", false}, LinkCase{"example.com", false},
                      LinkCase{"-https://example.com", false}),
    testing::NamedByPrint());

}  // namespace
}  // namespace sea
