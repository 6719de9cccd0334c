// The orbit camera that follows the swimmer: the mouse turns it around the
// character and raises or lowers it, the wheel zooms it within 3 … 10, and
// anything but water that would hide the character pulls it in. Runs in the
// late frame step, after the character has moved.
#pragma once

#include "platform/script.h"

namespace sea {

class CharacterCamera : public Script {
 public:
  Ref<Transform> character;
  Vec3 lookAtOffset{0, 1, 0};
  float currentDistance = 2;
  float targetDistance = 0;
  float velocityDistance = 0;
  float height = 2;
  float heightVelocity = 0;
  float angle = 0;
  float mouseSensitivity = 2;
  static constexpr float buffer = 1;
  Vec3 smoothLookAtCenter;
  Vec3 smoothLookAtCenterTarget;
  Vec3 smoothLookAtCenterVelocity;

  void onStart() override;
  void onLateFrame() override;
  static void describe(TypeInfo<CharacterCamera>& t);
};

}  // namespace sea
