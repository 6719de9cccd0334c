// The entity hub: what every living entity of the on-foot world publishes
// and asks for, the player and every AI agent alike. It holds no logic;
// scripts on the entity add listeners and tryers to its members.
#pragma once

#include "kits/survival/EventData.h"
#include "kits/survival/Events.h"
#include "platform/script.h"

namespace sea {

class EntityEventHandler : public Script {
 public:
  Observable<float> Health{100.0f};                  // 0 … 100
  Attempt<const HealthEventData&> ChangeHealth;      // damage and healing requests
  Observable<bool> IsGrounded{true};
  Observable<Vec3> Velocity{Vec3{}};
  Message<float> Land;                               // landed, with the landing speed
  Message<> Death;
  Message<> Respawn;

  static void describe(TypeInfo<EntityEventHandler>&) {}
};

// The hub of the entity that `part` belongs to (on its object or above it),
// looked up once into `kept`; a missing hub throws MissingReference.
template <class Hub>
Hub& hubOf(const Component& part, Ref<Hub>& kept) {
  if (!kept) {
    kept = part.object().getComponentInParent<Hub>();
    kept.setLabel("entity hub");
  }
  return *kept;
}

}  // namespace sea
