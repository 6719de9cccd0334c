// The window's frame meter, shown in the top left corner while F3 holds it
// on: frames per second and how each frame's time was spent — the game's
// logic and physics, drawing, and waiting (for the screen's swap and the
// next frame) — with the draw calls of the last frame. The times are
// smoothed over the last half second or so, so that they can be read.
#pragma once

#include <string>

namespace sea {

struct FrameSplit {
  double logicMs = 0;
  double drawMs = 0;
  double waitMs = 0;
};

class FrameMeter {
 public:
  // One frame: how long the whole frame took, its parts and its draw calls.
  void record(double frameSeconds, const FrameSplit& split, int drawCalls);
  // "60 fps  logic 1.2 ms  draw 14.3 ms  wait 1.1 ms  85 draw calls"
  std::string line() const;

 private:
  double frameSeconds_ = 0;
  FrameSplit split_;
  int drawCalls_ = 0;
  bool started_ = false;
};

}  // namespace sea
