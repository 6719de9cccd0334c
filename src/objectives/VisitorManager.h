// The visitor zone: a trigger volume where the visiting sharks swim. It
// takes no action when the player enters it.
#pragma once

#include "platform/physics.h"
#include "platform/script.h"

namespace sea {

class VisitorManager : public Script {
 public:
  void onTriggerEnter(Collider& other) override;

  static void describe(TypeInfo<VisitorManager>& t);
};

}  // namespace sea
