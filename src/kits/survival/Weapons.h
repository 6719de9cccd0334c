// The survival kit's first-person objects: what the hands hold when an item
// is equipped. Spears swing and hit what is in reach, the bow shoots arrows
// that fly and fall, guns fire rays from a magazine kept in the item's
// "Ammo in magazine" property, reload from the inventory and kick the view
// up; food is eaten and bandages heal; burning things are thrown, and the thrown copy carries
// the item's world scripts (a burning log burns out, and is fire to the
// sharks while it lasts). A hit goes to the entity hub of what was hit as a
// health change (with point, direction and impulse), pushes bodies and
// leaves a copy of the weapon's hit effect.
#pragma once

#include <memory>
#include <string>

#include "kits/survival/Items.h"
#include "platform/particles.h"
#include "kits/survival/PlayerEventHandler.h"

namespace sea {

class FPObject : public Script {
 public:
  std::string m_ItemName;
  Ref<Transform> m_Aim;  // where attacks come from; unset: this object

  void Equip(PlayerEventHandler& player, std::shared_ptr<ItemInstance> item);
  const std::shared_ptr<ItemInstance>& Item() const { return item_; }
  void onCreate() override { rest_ = transform().localPosition(); }
  // The held thing settles back where the hand holds it after a kick.
  void onFrame() override;
  virtual bool TryAttackOnce() { return false; }
  virtual bool TryAttackContinuously() { return false; }
  virtual bool TryReload() { return false; }
  static void describe(TypeInfo<FPObject>& t);

 protected:
  PlayerEventHandler* player() const { return player_.get(); }
  InventoryController* inventory() const;
  Transform& aim() const { return m_Aim ? *m_Aim.get() : transform(); }
  // Applies one hit: damage to the entity, a push to the body, the effect.
  void hit(const RaycastHit& at, float damage, float impulse, Vec3 direction, const Ref<SceneObject>& effect);
  // The nearest hit along a ray that is not the player itself.
  bool castPastPlayer(const Ray& ray, float range, RaycastHit& out) const;
  // Takes one of the held stack from the holder it lies in.
  void useOne();
  // Jolts the held thing by `offset` (local): a spear's thrust, a gun's recoil.
  void kick(Vec3 offset) { transform().setLocalPosition(rest_ + offset); }

 private:
  Ref<PlayerEventHandler> player_;
  std::shared_ptr<ItemInstance> item_;
  Vec3 rest_;
};

class FPMelee : public FPObject {
 public:
  float m_Damage = 25;
  float m_Range = 2.2f;
  float m_Cooldown = 0.7f;
  float m_Impulse = 4;
  Ref<SceneObject> m_HitEffect;

  bool TryAttackOnce() override;
  bool TryAttackContinuously() override { return TryAttackOnce(); }
  static void describe(TypeInfo<FPMelee>& t);

 private:
  float next_ = 0;
};

class FPBow : public FPObject {
 public:
  std::string m_AmmoItem = "Arrow";
  Ref<SceneObject> m_ArrowTemplate;  // carries an ArrowProjectile
  float m_LaunchSpeed = 45;
  float m_Cooldown = 0.9f;

  bool TryAttackOnce() override;
  static void describe(TypeInfo<FPBow>& t);

 private:
  float next_ = 0;
};

// A flying arrow: it falls under gravity, hits the first thing on its way
// (not its shooter) and stays stuck there for a while.
class ArrowProjectile : public Script {
 public:
  float m_Damage = 40;
  float m_Impulse = 6;
  float m_Gravity = 9.81f;
  float m_StuckTime = 10;
  float m_MaxFlightTime = 8;
  Ref<SceneObject> m_HitEffect;
  Vec3 m_Velocity;
  Ref<SceneObject> m_Shooter;

  void onStart() override;
  void onFrame() override;
  static void describe(TypeInfo<ArrowProjectile>& t);

 private:
  bool stuck_ = false;
  float launched_ = 0;
};

class FPFirearm : public FPObject {
 public:
  std::string m_AmmoItem;
  int m_MagazineSize = 6;
  float m_Damage = 30;
  float m_Range = 120;
  int m_RaysPerShot = 1;
  float m_Spread = 0.5f;       // degrees off the aim, at most
  float m_FireInterval = 0.3f;
  bool m_Automatic = false;
  float m_RecoilPitch = 2;     // degrees per shot
  float m_ReloadDuration = 1.5f;
  float m_Impulse = 8;
  Ref<SceneObject> m_HitEffect;
  Ref<ParticleSystem> m_MuzzleFlash;

  int AmmoInMagazine() const;
  bool IsReloading() const { return reloading_; }
  bool TryAttackOnce() override { return !m_Automatic && shoot(); }
  bool TryAttackContinuously() override { return m_Automatic && shoot(); }
  bool TryReload() override;
  void onDisable() override;
  static void describe(TypeInfo<FPFirearm>& t);

 private:
  bool shoot();
  Routine C_Reload();
  float next_ = 0;
  bool reloading_ = false;
  bool warned_ = false;  // of an item without a magazine
};

class FPThrowable : public FPObject {
 public:
  Ref<SceneObject> m_WorldTemplate;  // the thrown thing: body, collider, flames
  float m_ThrowSpeed = 8;
  float m_Cooldown = 0.6f;

  bool TryAttackOnce() override;
  static void describe(TypeInfo<FPThrowable>& t);

 private:
  float next_ = 0;
};

class FPConsumable : public FPObject {
 public:
  bool TryAttackOnce() override;
  static void describe(TypeInfo<FPConsumable>& t) { t.base<FPObject>(); }
};

}  // namespace sea
