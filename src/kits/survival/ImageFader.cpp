// The image fader: rise, hold, fall, in game time.
#include <algorithm>
#include <cmath>

#include "kits/survival/ImageFader.h"

namespace sea {

// Runs one pulse of an image's alpha as a coroutine: DoFadeCycle turns the requested strength into
// a target and starts the routine, which raises, holds and lowers the alpha frame by frame.
void ImageFader::onCreate() {
  if (!m_Image) m_Image = getComponent<Image>();
  setAlpha(0);
}

void ImageFader::onDisable() {
  fading_ = false;
  setAlpha(0);
}

void ImageFader::setAlpha(float a) {
  if (m_Image) m_Image->color.w = a;
}

void ImageFader::DoFadeCycle(float alpha) {
  // Two running cycles would pull the same alpha in opposite directions.
  if (cycle_) stopRoutine(cycle_);
  // With the default minimum, -0.5 aims at 0.5, 0.05 at 0.2 and 3 at 1.
  const float target = std::min(std::max(std::fabs(alpha), m_MinAlpha), 1.0f);
  cycle_ = startRoutine(C_FadeCycle(target));
}

Routine ImageFader::C_FadeCycle(float target) {
  fading_ = true;
  if (!m_Image) m_Image.setLabel("m_Image");
  // An image already brighter than the target skips the rise, holds and falls from there.
  while (m_Image->color.w < target) {
    setAlpha(moveTowards(m_Image->color.w, target, m_FadeInSpeed * Time::deltaTime()));
    co_await nextFrame();
  }
  co_await waitSeconds(m_FadeOutPause);
  while (m_Image->color.w > 0) {
    setAlpha(moveTowards(m_Image->color.w, 0, m_FadeOutSpeed * Time::deltaTime()));
    co_await nextFrame();
  }
  fading_ = false;
  cycle_ = 0;
}

void ImageFader::describe(TypeInfo<ImageFader>& t) {
  t.field("m_Image", &ImageFader::m_Image);
  t.field("m_MinAlpha", &ImageFader::m_MinAlpha);
  t.field("m_FadeInSpeed", &ImageFader::m_FadeInSpeed);
  t.field("m_FadeOutSpeed", &ImageFader::m_FadeOutSpeed);
  t.field("m_FadeOutPause", &ImageFader::m_FadeOutPause);
}

SEA_REGISTER(ImageFader);

}  // namespace sea
