// The projectile's end.
#include "enemies/DestroyBullet.h"

#include "platform/scenes.h"

namespace sea {

void DestroyBullet::onCollisionEnter(const Collision&) {
  if (hit_) return;  // more contacts of the same step: it is going already
  hit_ = true;
  destroy(object());
}

SEA_REGISTER(DestroyBullet);

}  // namespace sea
