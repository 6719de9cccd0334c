// Keeps the sun at the offset from the camera it had at start, so that it
// never comes nearer or goes farther however far the camera travels. Only
// the position follows; the rotation is left alone.
#pragma once

#include "platform/script.h"

namespace sea {

class Sun : public Script {
 public:
  Ref<Transform> relativeCamera;
  Vec3 initialOffset;  // sun position minus camera position, taken at start

  void onStart() override;
  void onFrame() override;

  static void describe(TypeInfo<Sun>& t);
};

}  // namespace sea
