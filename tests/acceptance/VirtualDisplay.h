// A display for tests that open windows: the one in DISPLAY when there is
// one (unless a private one is asked for, as tests that press keys and move
// the mouse do, so as never to take a person's desktop), else an Xvfb
// server started for this test process (on a display number Xvfb picks)
// and stopped again at the end. Child processes started while it lives
// inherit DISPLAY.
#pragma once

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

}  // namespace sea::testing
