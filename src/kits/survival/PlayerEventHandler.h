// The player's event hub, on the player's root: the fixed set of values,
// messages, attempts and activities through which the on-foot player's
// scripts (movement, vitals, death, weapons, interaction, sleeping) talk to
// each other. The player's own members are made first, then the entity
// members of its base.
#pragma once

#include <deque>
#include <memory>

#include "kits/survival/Items.h"
#include "kits/survival/EntityEventHandler.h"

namespace sea {

class SleepingBag;   // kits/survival/World.h
class BuildingPiece; // kits/survival/World.h

// The player's own members, in the order the hub makes them.
struct PlayerHubMembers {
  std::deque<Ref<Transform>> NearLadders;
  Attempt<std::shared_ptr<ItemInstance>, bool> ChangeEquippedItem;  // item (or none), instantly
  Attempt<float> RotateObject;
  Attempt<Ref<SleepingBag>> StartSleeping;
  Attempt<> DestroyEquippedItem;
  Attempt<> PlaceObject;
  Attempt<> AttackOnce;
  Attempt<> AttackContinuously;
  Attempt<> InteractOnce;
  Observable<Vec3> LastSleepPosition{Vec3{}};
  Observable<float> Stamina{100.0f};
  Observable<float> Thirst{100.0f};
  Observable<float> Hunger{100.0f};
  Observable<int> Defense{0};
  Observable<Vec2> MovementInput{Vec2{}};
  Observable<Vec2> LookInput{Vec2{}};
  Observable<Vec3> LookDirection{Vec3{}};
  Observable<bool> ViewLocked{false};
  Observable<float> MovementSpeedFactor{1.0f};
  Observable<bool> IsCloseToAnObject{false};
  Observable<std::shared_ptr<ItemInstance>> EquippedItem;
  Observable<bool> CanShowObjectPreview{false};
  Observable<float> ScrollValue{0.0f};
  Observable<Ref<BuildingPiece>> SelectedBuildable;
  Observable<MaybeRaycast> RaycastData;
  Observable<bool> InteractContinuously{false};
  Activity SelectBuildable;
  Activity Sleep;
  Activity Walk;
  Activity Run;
  Activity Crouch;
  Activity Jump;
  Activity Aim;
};

class PlayerEventHandler : public PlayerHubMembers, public EntityEventHandler {
 public:
  static void describe(TypeInfo<PlayerEventHandler>& t) { t.base<EntityEventHandler>(); }
};

}  // namespace sea
