// The frame meter, as a player calls it up: F3 pressed in the real window
// (a real X key event) shows frames per second, the frame's split and its
// draw calls in the top left corner of the picture; without it the corner
// shows the game. The meter's line reads its figures smoothed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Picture.h"
#include "VirtualDisplay.h"
#include "engine/window/FrameMeter.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using testing::Picture;

// The start menu shot in a real window after two seconds; `keys`, if any,
// pressed into the window as soon as it shows.
Picture startMenu(const testing::TempDir& dir, const std::string& keys) {
  std::filesystem::path shot = dir.path() / ("menu" + std::to_string(keys.size()) + ".png");
  std::string play = "LP_NUM_THREADS=2 XDG_CONFIG_HOME='" + dir.path().string() + "' XDG_CACHE_HOME='" +
                     dir.path().string() + "' '" SEA_GAME_BINARY "' play --content '" + std::string(SEA_CONTENT_DIR) +
                     "' --profile '" + dir.path().string() + "' --scene startMenu --screenshot '" + shot.string() +
                     "' --after 2 >/dev/null 2>&1";
  std::string press = keys.empty() ? "" :
      " & sleep 0.3; w=$(timeout 30 xdotool search --sync --class sharksea | head -1); "
      "xdotool windowfocus --sync \"$w\"; xdotool key --clearmodifiers " + keys + "; wait";
  EXPECT_EQ(std::system(("bash -c \"" + play + "\"" + press).c_str()) & 0xff, 0);
  return Picture(shot);
}

// Pixels of the meter's pale green text in the top left corner.
int meterInk(const Picture& p) {
  int n = 0;
  for (int y = p.height() - 40; y < p.height() - 8; ++y)
    for (int x = 12; x < 620; ++x) {
      testing::Pixel c = p.at(x, y);
      n += c.g > 200 && c.r < c.g - 30 && c.b < c.g - 20;
    }
  return n;
}

TEST(FrameMeter, F3InTheWindowShowsItInTheCornerAndTheGameShowsThereWithout) {
  testing::VirtualDisplay display;
  ASSERT_TRUE(display.problem().empty()) << display.problem();
  testing::TempDir dir;
  Picture without = startMenu(dir, "");
  Picture with = startMenu(dir, "F3");
  ASSERT_GT(without.width(), 0);
  ASSERT_GT(with.width(), 0);
  EXPECT_LT(meterInk(without), 20);
  EXPECT_GT(meterInk(with), 300) << "the meter's line of text";
}

TEST(FrameMeter, ItsLineReadsTheFiguresSmoothedOverFrames) {
  FrameMeter meter;
  meter.record(1 / 50.0, {5, 12, 3}, 40);
  EXPECT_EQ(meter.line(), "50 fps  logic 5.0 ms  draw 12.0 ms  wait 3.0 ms  40 draw calls");
  for (int i = 0; i < 200; ++i) meter.record(1 / 25.0, {10, 25, 5}, 80);
  EXPECT_EQ(meter.line(), "25 fps  logic 10.0 ms  draw 25.0 ms  wait 5.0 ms  80 draw calls");
  meter.record(0.1, {90, 0, 10}, 80);
  EXPECT_TRUE(meter.line().starts_with("23 fps")) << "one slow frame moves it a little: " << meter.line();
  for (int i = 0; i < 200; ++i) meter.record(1 / 25.0, {10, 25, 5}, 80);
  EXPECT_TRUE(meter.line().starts_with("25 fps")) << "and it comes back: " << meter.line();
}

}  // namespace
}  // namespace sea
