// The survival kit's on-foot world: objects the player's look and interact
// button reach (pick-ups, doors, campfires, sleeping bags), building pieces
// that need support, and the time of day with its moving sun.
//
// An Interactable gets five notifications, each with the player's hub:
// the look starts resting on it, keeps resting on it, leaves it; the
// interact button is pressed once, or held.
#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/script.h"

namespace sea {

class PlayerEventHandler;  // survival/PlayerEventHandler.h
struct StabilityPoint;     // survival/StabilityPoint.h

class Interactable : public Script {
 public:
  std::string m_InteractionText;  // the prompt shown while looked at
  AudioClipPtr m_InteractionSound;  // heard from it when it is used (a pick-up's chime, a door)

  virtual void OnRaycastStart(PlayerEventHandler& player) { (void)player; }
  virtual void OnRaycastUpdate(PlayerEventHandler& player) { (void)player; }
  virtual void OnRaycastEnd(PlayerEventHandler& player) { (void)player; }
  virtual void OnInteract(PlayerEventHandler& player) { (void)player; }
  virtual void OnInteractHold(PlayerEventHandler& player) { (void)player; }

  static void describe(TypeInfo<Interactable>& t);
};

// Puts its item into the player's inventory (then the hotbar); what does
// not fit stays here, and the pick-up goes once it is empty.
class PickupItem : public Interactable {
 public:
  std::string m_ItemName;
  int m_Amount = 1;

  void OnInteract(PlayerEventHandler& player) override;
  static void describe(TypeInfo<PickupItem>& t);
};

// Swings open (and shut again) about its own up axis.
class Door : public Interactable {
 public:
  float m_OpenAngle = 90;
  float m_Speed = 180;  // degrees per second
  bool m_Open = false;

  void onCreate() override;
  void onFrame() override;
  void OnInteract(PlayerEventHandler& player) override;
  void ToggleOpen() { m_Open = !m_Open; }
  static void describe(TypeInfo<Door>& t);

 private:
  Quat closed_;
  float angle_ = 0;
};

// Burns for m_BurnTime once lit (a "Wood" from the inventory when
// m_NeedsWood is set), switching its fire light with the "Toggle" operation
// of the scripts on m_Light's object, and its flames.
class Campfire : public Interactable {
 public:
  Ref<SceneObject> m_Light;   // carries the fire light
  Ref<SceneObject> m_Flames;  // shown while burning
  float m_BurnTime = 120;
  bool m_NeedsWood = false;
  bool m_StartLit = false;

  bool IsBurning() const { return burning_; }
  void onStart() override;
  void OnInteract(PlayerEventHandler& player) override;
  void Ignite();
  void PutOut();
  static void describe(TypeInfo<Campfire>& t);

 private:
  void setBurning(bool on);
  bool burning_ = false;
};

// Hurts every entity that stands in it (a trigger on the same object), by
// m_DamagePerSecond of game time; the hit point is the fire's position.
class FireDamage : public Script {
 public:
  float m_DamagePerSecond = 30;

  void onTriggerStay(Collider& other) override;
  static void describe(TypeInfo<FireDamage>& t);
};

// Sleeping here makes it the player's respawn place.
class SleepingBag : public Interactable {
 public:
  Ref<SceneObject> m_SpawnPoint;  // where the player wakes; unset: 1 unit above the bag
  float m_SleepDuration = 4;      // seconds of game time

  Vec3 WakePosition() const;
  void OnInteract(PlayerEventHandler& player) override;
  static void describe(TypeInfo<SleepingBag>& t);
};

// A building piece. It needs support from below: every m_CheckInterval it
// asks its stability points, and without a stable one it falls apart.
class BuildingPiece : public Script {
 public:
  std::vector<StabilityPoint> m_StabilityPoints;
  uint32_t m_StabilityMask = kAllLayers;
  bool m_NeedsSupport = true;
  float m_CheckInterval = 0.5f;

  BuildingPiece();
  ~BuildingPiece() override;
  bool HasSupport() const;
  void onStart() override;
  void CheckStability();
  static void describe(TypeInfo<BuildingPiece>& t);
};

// The time of day: the hour runs on in game time (a day lasts m_DayDuration
// seconds), the sun turns with it and the ambient light follows.
class TimeOfDay : public Script {
 public:
  Ref<Light> m_Sun;
  float m_DayDuration = 600;
  float m_Hour = 9;  // 0 … 24
  float m_NightStart = 20, m_NightEnd = 6;

  bool IsNight() const { return m_Hour >= m_NightStart || m_Hour < m_NightEnd; }
  // The sun's height over the horizon, -1 … 1.
  float SunElevation() const;
  void onStart() override;
  void onFrame() override;
  static void describe(TypeInfo<TimeOfDay>& t);

 private:
  void place();
};

}  // namespace sea
