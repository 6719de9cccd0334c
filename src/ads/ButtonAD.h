// A plain ad button: requests a rewarded video of type None and marks
// "isAdVideo" with 10 once the host reports it watched (0 when the button
// starts). Nothing in the game reads the mark.
#pragma once

#include "platform/script.h"

namespace sea {

class ButtonAD : public Script {
 public:
  void onStart() override;
  void AdClick();

  static void describe(TypeInfo<ButtonAD>& t);
};

}  // namespace sea
