// Puts its object back at `resetPosition` (or where it started) on a key.
#pragma once

#include "platform/input.h"
#include "platform/script.h"

namespace sea {

class ResetPosition : public Script {
 public:
  KeyCode resetKey = KeyCode::R;
  bool useInitialPosition = false;
  Vec3 resetPosition;

  void onStart() override;
  void onFrame() override;
  static void describe(TypeInfo<ResetPosition>& t);
};

}  // namespace sea
