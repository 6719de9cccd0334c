// Before its first frame, sets the repeat of the shared material's main
// texture from the object's size: local scale X and Y times `tileScale`.
#pragma once

#include "platform/script.h"

namespace sea {

class FixedTiling : public Script {
 public:
  float tileScale = 0.1f;  // repeats per unit of scale

  void onStart() override;

  static void describe(TypeInfo<FixedTiling>& t);
};

}  // namespace sea
