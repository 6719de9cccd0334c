// The frame meter's smoothing and its line.
#include "engine/window/FrameMeter.h"

#include <cstdio>

namespace sea {

namespace {
// Each frame moves the shown figures this share of the way to its own.
constexpr double kFollow = 0.06;

double follow(double shown, double now) { return shown + (now - shown) * kFollow; }
}  // namespace

void FrameMeter::record(double frameSeconds, const FrameSplit& split, int drawCalls) {
  drawCalls_ = drawCalls;
  if (!started_) {
    started_ = true;
    frameSeconds_ = frameSeconds;
    split_ = split;
    return;
  }
  frameSeconds_ = follow(frameSeconds_, frameSeconds);
  split_ = {follow(split_.logicMs, split.logicMs), follow(split_.drawMs, split.drawMs),
            follow(split_.waitMs, split.waitMs)};
}

std::string FrameMeter::line() const {
  char text[160];
  double fps = frameSeconds_ > 0 ? 1 / frameSeconds_ : 0;
  std::snprintf(text, sizeof text, "%.0f fps  logic %.1f ms  draw %.1f ms  wait %.1f ms  %d draw calls", fps,
                split_.logicMs, split_.drawMs, split_.waitMs, drawCalls_);
  return text;
}

}  // namespace sea
