// A display for tests that open windows: the one in DISPLAY when there is
// one (unless a private one is asked for, as tests that press keys and move
// the mouse do, so as never to take a person's desktop), else an Xvfb
// server started for this test process (on a display number Xvfb picks)
// and stopped again at the end. Child processes started while it lives
// inherit DISPLAY.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>

namespace sea::testing {

class VirtualDisplay {
 public:
  // `screen` is Xvfb's screen: width x height x depth.
  explicit VirtualDisplay(bool privateServer = false, const std::string& screen = "1280x720x24");
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // Empty when a display is there; else why none could be started.
  const std::string& problem() const { return problem_; }

 private:
  pid_t server_ = -1;
  std::string problem_;
  std::string previous_;  // DISPLAY before a private server took its place
};

// A test suite whose tests need the display: one for the whole suite, and
// each test fails at once, saying why, when there is none. Drawing in the
// test's own process and in the programs it starts is set up as the
// picture tests have it (DrawingChildren.h).
class OnVirtualDisplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(display_->problem().empty()) << display_->problem(); }

 private:
  static inline VirtualDisplay* display_ = nullptr;
};

}  // namespace sea::testing
