// A small control-mode panel: buttons that switch the boat kit between
// steering by buttons and by tilt, the same as the vehicle set-up's.
#pragma once

#include "platform/script.h"

namespace sea {

class ControllChange : public Script {
 public:
  void useBTNnow();
  void useTiltNow();

  static void describe(TypeInfo<ControllChange>& t);
};

}  // namespace sea
