// Before its first frame, sets the mip-map bias of the main texture and the
// "_BumpMap" texture of each of the renderer's shared materials: below 0
// sharpens the surface in the distance, above 0 blurs it. A material that
// lacks either texture is left alone.
#pragma once

#include "platform/script.h"

namespace sea {

class mipmap2 : public Script {
 public:
  float mipmap = -0.5f;

  void onStart() override;

  static void describe(TypeInfo<mipmap2>& t);
};

}  // namespace sea
