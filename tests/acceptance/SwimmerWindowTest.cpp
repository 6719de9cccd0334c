// The swimmer's demonstration played in a real window on a private X
// server larger than the window, with keys and mouse moves sent through the
// X server as a person sends them. While playing the game holds the
// pointer: however far the mouse goes, the pointer stays inside the window
// and the camera turns on. Escape pauses and lets it go to the screen's
// edge; resuming holds it again. F1 lists the demonstration's own controls
// and lets the pointer go while the list shows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

#include "DrawingChildren.h"
#include "VirtualDisplay.h"
#include "WindowedPlay.h"
#include "XPerson.h"
#include "engine/render/gl/ScreenNote.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using testing::ScreenBox;
using testing::ScreenPoint;

class SwimmerWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    display_ = new testing::VirtualDisplay(/*privateServer=*/true, "1920x1080x24");
    testing::prepareDrawingChildren();
  }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(display_->problem().empty()) << display_->problem();
    person_ = std::make_unique<testing::XPerson>();
    ASSERT_TRUE(person_->problem().empty()) << person_->problem();
    game_ = std::make_unique<testing::WindowedPlay>(
        SEA_GAME_BINARY,
        std::vector<std::string>{"--content", SEA_CONTENT_DIR, "--profile", profile_.path().string(), "--scene",
                                 "swimmerDemo"},
        folder_.path());
    ASSERT_TRUE(game_->waitForOutput("loaded scene swimmerDemo", 30)) << game_->output();
    ASSERT_TRUE(person().waitFor([&] { return (window_ = person().windowSized(1280, 720)).has_value(); }, 10));
  }
  void TearDown() override { game_.reset(); }

  testing::XPerson& person() { return *person_; }
  // A long sweep of the mouse to the right: where the pointer ends up.
  ScreenPoint sweepRight() {
    person().moveMouse(600, 0);
    return person().pointer();
  }
  // Held: sweeps to the right keep the pointer in the window.
  bool heldWithin(double seconds) {
    return person().waitFor([&] { return window_->contains(sweepRight()); }, seconds);
  }
  // Free: a sweep takes it to the screen's right edge, past the window.
  bool freedWithin(double seconds) {
    return person().waitFor([&] { return sweepRight().x == person().screen().width - 1; }, seconds);
  }
  // Back over the window, where the keys go to the game.
  void pointerBackOverTheWindow() {
    const ScreenPoint p = person().pointer();
    person().moveMouse(window_->x + window_->width / 2 - p.x, window_->y + window_->height / 2 - p.y);
  }

  static inline testing::VirtualDisplay* display_ = nullptr;
  testing::TempDir profile_, folder_;
  std::unique_ptr<testing::XPerson> person_;
  std::unique_ptr<testing::WindowedPlay> game_;
  std::optional<ScreenBox> window_;
};

TEST_F(SwimmerWindow, ThePointerIsHeldWhilePlayingAndLetGoWhilePaused) {
  ASSERT_TRUE(heldWithin(10)) << "playing, the game holds the pointer";
  for (int sweep = 0; sweep < 5; ++sweep)
    EXPECT_TRUE(window_->contains(sweepRight())) << "sweep " << sweep << ": the camera turns on, the pointer stays";
  person().tap("Escape");
  EXPECT_TRUE(freedWithin(5)) << "the pause lets it go";
  pointerBackOverTheWindow();
  person().tap("Escape");
  EXPECT_TRUE(heldWithin(5)) << "playing again, held again";
}

// The note's panel grows by a line's height (40 pixels) for each line; its
// height is measured down a column inside its left margin, where no text is.
int noteLines(testing::XPerson& person, const ScreenBox& window) {
  const int margin = int((1280 - NoteLayout::kWidth) / 2 + NoteLayout::kLineInset / 2);
  int rows = 0;
  for (int y = 0; y < window.height; ++y) {
    testing::Pixel p = person.pixel({window.x + margin, window.y + y});
    rows += p.r < 30 && p.g < 60 && p.b > 40 && p.b < 110 && p.b > p.g + 15;
  }
  return rows < 150 ? 0 : int(std::lround(double(rows - 150) / 40));
}

TEST_F(SwimmerWindow, F1ListsTheDemonstrationsOwnControls) {
  ASSERT_TRUE(heldWithin(10));
  nlohmann::json controls = nlohmann::json::parse(std::ifstream(std::string(SEA_CONTENT_DIR) + "/controls.json"));
  const int own = int(controls["scenes"]["swimmerDemo"]["lines"].size());
  person().tap("F1");
  // Read until a whole picture of the list is seen: a read while the window
  // is being drawn (a busy machine) may catch half of it.
  int lines = 0;
  EXPECT_TRUE(person().waitFor([&] { return (lines = noteLines(person(), *window_)) == own; }, 5))
      << "the list shows the demonstration's lines, not the boat's (last seen: " << lines << " lines)";
  EXPECT_TRUE(freedWithin(5)) << "the pointer is free while the list shows";
  pointerBackOverTheWindow();
  person().tap("F1");
  EXPECT_TRUE(heldWithin(5));
}

}  // namespace
}  // namespace sea
