// The loading screen's look over a level until it can be drawn.
#include "progress/LoadingCover.h"

namespace sea {

void LoadingCover::onFrame() {
  waited_ += Time::deltaTime();
  float done = setupSeconds > 0 ? clamp01(waited_ / setupSeconds) : 1.0f;
  loadingSlider->setValue(lerp(fromValue, 1.0f, done));
}

void LoadingCover::describe(TypeInfo<LoadingCover>& t) {
  t.field("loadingSlider", &LoadingCover::loadingSlider);
  t.field("fromValue", &LoadingCover::fromValue);
  t.field("setupSeconds", &LoadingCover::setupSeconds);
}

SEA_REGISTER(LoadingCover);

}  // namespace sea
