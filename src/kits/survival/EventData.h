// Records the survival kit passes between the on-foot scripts: a change of
// health (damage or healing) and what the player's view ray rests on.
#pragma once

#include <optional>

#include "platform/physics.h"

namespace sea {

class EntityEventHandler;  // survival/EntityEventHandler.h
class Interactable;        // kits/survival/World.h

// One request to change an entity's health. Delta < 0 is damage.
struct HealthEventData {
  float Delta = 0;
  Ref<EntityEventHandler> Damager;  // who dealt it, or none
  Vec3 HitPoint;                    // world position; zero when there is none
  Vec3 HitDirection;
  float HitImpulse = 0;
  Ref<Collider> AffectedCollider;
};

// What a view ray hit: the object, its interactable script (when it has an
// enabled one) and the hit itself.
struct RaycastData {
  Ref<SceneObject> HitObject;
  Ref<Interactable> InteractableObject;
  bool IsInteractive = false;
  RaycastHit HitInfo;

  bool operator==(const RaycastData& o) const {
    return HitObject == o.HitObject && InteractableObject == o.InteractableObject &&
           IsInteractive == o.IsInteractive && HitInfo.collider == o.HitInfo.collider &&
           HitInfo.point == o.HitInfo.point && HitInfo.distance == o.HitInfo.distance;
  }
};

// The hub's `RaycastData`: a record or none.
using MaybeRaycast = std::optional<RaycastData>;

}  // namespace sea
