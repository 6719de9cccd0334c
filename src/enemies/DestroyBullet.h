// A projectile that goes on its first collision, whatever it hit.
#pragma once

#include "platform/physics.h"
#include "platform/script.h"

namespace sea {

class DestroyBullet : public Script {
 public:
  void onCollisionEnter(const Collision& c) override;
  static void describe(TypeInfo<DestroyBullet>&) {}

 private:
  bool hit_ = false;
};

}  // namespace sea
