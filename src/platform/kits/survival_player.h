// The survival kit's pieces around the on-foot player that game scripts
// call: the image fader (a flash that rises, holds and fades out) and the
// ragdoll (bones that go limp under physics and come back to the pose).
#pragma once

#include <vector>

#include "platform/physics.h"
#include "platform/script.h"
#include "platform/ui.h"

namespace sea {

class Animator;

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

// The character's bones as bodies: enabled they fall under physics (the
// animator lets go), disabled they are kinematic again at the pose they had
// when the ragdoll was made.
class Ragdoll : public Script {
 public:
  std::vector<Ref<Rigidbody>> m_Bones;
  Ref<Animator> m_Animator;

  void Enable();
  void Disable();
  bool IsEnabled() const { return enabled_; }

  void onCreate() override;
  static void describe(TypeInfo<Ragdoll>& t);

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };
  std::vector<Pose> rest_;
  bool enabled_ = false;
};

}  // namespace sea
