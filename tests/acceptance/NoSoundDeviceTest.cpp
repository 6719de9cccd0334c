// Starting the game in a window on a machine whose sound card is missing:
// the player reads one clear line about it, not the sound libraries' own
// messages, and the game plays on (silently).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "DrawingChildren.h"
#include "VirtualDisplay.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

TEST(NoSoundDevice, PlayingInAWindowSaysSoInOneLineAndGoesOn) {
  testing::prepareDrawingChildren();  // the game draws its menu in a window
  testing::VirtualDisplay display;
  ASSERT_TRUE(display.problem().empty()) << display.problem();
  testing::TempDir dir;
  std::filesystem::path err = dir.path() / "stderr.txt", shot = dir.path() / "menu.png";
  // ALSA's default device on a card that is not there, and OpenAL Soft kept to ALSA.
  std::string command = "env -u ALSOFT_LOGLEVEL ALSA_CARD=99 ALSOFT_DRIVERS=alsa LP_NUM_THREADS=2 XDG_CONFIG_HOME='" +
                        dir.path().string() + "' XDG_CACHE_HOME='" + dir.path().string() + "' '" SEA_GAME_BINARY
                        "' play --content '" + std::string(SEA_CONTENT_DIR) + "' --profile '" + dir.path().string() +
                        "' --scene startMenu --screenshot '" + shot.string() + "' --after 0.3 >/dev/null 2>'" +
                        err.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(shot)) << "the game went on and showed its menu";
  std::ifstream in(err);
  std::string line, sound;
  int soundLines = 0;
  while (std::getline(in, line)) {
    bool aboutSound = line.find("ALSA") != std::string::npos || line.find("AL lib") != std::string::npos ||
                      line.find("audio") != std::string::npos || line.find("sound") != std::string::npos;
    if (!aboutSound) continue;
    ++soundLines;
    sound += line + "\n";
  }
  EXPECT_EQ(soundLines, 1) << sound;
  EXPECT_NE(sound.find("plays on silently"), std::string::npos) << sound;
}

}  // namespace
}  // namespace sea
