// The survival kit's image fader: a flash on an image that rises, holds and
// fades out (the on-foot player's damage flash).
#pragma once

#include "platform/script.h"
#include "platform/ui.h"

namespace sea {

// Fades an image's alpha: a cycle rises to its target at m_FadeInSpeed per
// second, holds m_FadeOutPause seconds and falls to 0 at m_FadeOutSpeed.
// Game time. A new cycle stops the running one and starts from where it was.
class ImageFader : public Script {
 public:
  Ref<Image> m_Image;  // unset: the image on the same object
  float m_MinAlpha = 0.2f;
  float m_FadeInSpeed = 8;
  float m_FadeOutSpeed = 2;
  float m_FadeOutPause = 0.3f;

  // Aims at max(|alpha|, m_MinAlpha), at most 1.
  void DoFadeCycle(float alpha);
  bool Fading() const { return fading_; }

  void onCreate() override;
  void onDisable() override;
  static void describe(TypeInfo<ImageFader>& t);

 private:
  Routine C_FadeCycle(float target);
  void setAlpha(float a);
  bool fading_ = false;
  RoutineId cycle_ = 0;
};

}  // namespace sea
