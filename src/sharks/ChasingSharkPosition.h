// Pins an object to a fixed world height, leaving its horizontal position.
#pragma once

#include "platform/script.h"

namespace sea {

class ChasingSharkPosition : public Script {
 public:
  float posy = 0;  // the fixed height

  void onFrame() override;

  static void describe(TypeInfo<ChasingSharkPosition>& t);
};

}  // namespace sea
