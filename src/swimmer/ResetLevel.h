// Reloads the first scene of the build list when `resetKey` is pressed.
#pragma once

#include "platform/input.h"
#include "platform/script.h"

namespace sea {

class ResetLevel : public Script {
 public:
  KeyCode resetKey = KeyCode::None;

  void onFrame() override;
  static void describe(TypeInfo<ResetLevel>& t);
};

}  // namespace sea
