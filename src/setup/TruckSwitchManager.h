// Applies the chosen vehicle at level start. Its static `SELECTED_TRUCK` is
// the chosen vehicle number (0 … 3).
#pragma once

#include "platform/script.h"

namespace sea {

class TruckSwitchManager : public Script {
 public:
  static inline int SELECTED_TRUCK = 0;

  static void describe(TypeInfo<TruckSwitchManager>& t);
};

}  // namespace sea
