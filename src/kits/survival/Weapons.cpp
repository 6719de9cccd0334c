// First-person weapons and food (see Weapons.h).
#include "kits/survival/Weapons.h"

#include <algorithm>

#include "kits/survival/FirstPersonController.h"
#include "platform/scenes.h"
#include "kits/survival/ItemHolder.h"

namespace sea {

namespace {

// Carries out what a held object does on an attack or reload, and flies the arrows. Equip comes
// first, since guns, food and throwables refuse to act without an item. Spears, gun rays and
// arrows share one path: castPast finds what was struck, then applyHit sends the damage, pushes
// the body and spawns the effect. Cooldowns live in each object's next_, while a gun's round count
// lives in the item itself.
constexpr const char* kMagazine = "Ammo in magazine";

// A null root matches nothing, so a cast without an ignored object counts every collider it meets.
bool belongsTo(const Collider& c, const SceneObject* root) {
  return root && (&c.object() == root || c.transform().isChildOf(root->transform()));
}

// The nearest hit along the ray that is not part of `ignore`.
bool castPast(const Ray& ray, float range, const SceneObject* ignore, RaycastHit& out) {
  // The first entry that passes the filter wins, so the nearest hit depends on raycastAll listing
  // its hits by distance. A single raycast could stop at the shooter's own collider and hide the
  // target behind it.
  for (const RaycastHit& h : Physics::raycastAll(ray, range, kAllLayers, TriggerQuery::Ignore))
    if (!belongsTo(*h.collider, ignore)) {
      out = h;
      return true;
    }
  return false;
}

void applyHit(const RaycastHit& at, float damage, float impulse, Vec3 direction, EntityEventHandler* damager,
              const Ref<SceneObject>& effect) {
  // An arrow passes its velocity here, about 45 units long at launch. Normalizing keeps the push
  // at `impulse` whatever the speed.
  const Vec3 dir = direction.normalized();
  // The search through the parents lets a hit on a limb's collider reach its entity. Damage of 25
  // goes out as a Delta of -25. The result of Try is not used, so push and effect follow even if
  // the change is refused.
  if (auto* entity = at.collider->object().getComponentInParent<EntityEventHandler>()) {
    HealthEventData d;
    d.Delta = -damage;
    d.Damager = damager;
    d.HitPoint = at.point;
    d.HitDirection = dir;
    d.HitImpulse = impulse;
    d.AffectedCollider = at.collider;
    entity->ChangeHealth.Try(d);
  }
  if (at.rigidbody && !at.rigidbody->isKinematic) at.rigidbody->addForceAtPosition(dir * impulse, at.point, ForceMode::Impulse);
  if (effect) instantiate(*effect, at.point, Quat{}).setActive(true);
}

}  // namespace

// ---- the base ----

void FPObject::Equip(PlayerEventHandler& player, std::shared_ptr<ItemInstance> item) {
  player_ = &player;
  item_ = std::move(item);
}

void FPObject::onFrame() {
  const float settle = 1.5f * Time::deltaTime();  // metres a second back to the hand
  Vec3 at = transform().localPosition();
  Vec3 off = rest_ - at;
  // Within one step of rest it lands exactly on rest_, which prevents overshoot. A spear thrust of
  // about 0.45 is back after some 0.3 seconds, inside the default cooldown of 0.7.
  transform().setLocalPosition(off.length() <= settle ? rest_ : at + off.normalized() * settle);
}

InventoryController* FPObject::inventory() const { return findFirst<InventoryController>(true); }

void FPObject::hit(const RaycastHit& at, float damage, float impulse, Vec3 direction, const Ref<SceneObject>& effect) {
  applyHit(at, damage, impulse, direction, player_.get(), effect);
}

bool FPObject::castPastPlayer(const Ray& ray, float range, RaycastHit& out) const {
  return castPast(ray, range, player_ ? &player_->object() : nullptr, out);
}

// Finds the stack by identity, not by name, so another stack of the same item is left alone. It
// returns right after the removal, before the loop can go on over slots that may have changed.
void FPObject::useOne() {
  InventoryController* inv = inventory();
  if (!inv || !item_) return;
  for (const char* name : {"Hotbar", "Inventory"})
    if (ItemContainer* c = inv->GetContainerWithName(name))
      for (const auto& holder : c->Slots())
        if (holder->CurrentItem() == item_) {
          int removed = 0;
          holder->RemoveFromStack(1, removed);
          return;
        }
}

void FPObject::describe(TypeInfo<FPObject>& t) {
  t.field("m_ItemName", &FPObject::m_ItemName);
  t.field("m_Aim", &FPObject::m_Aim);
}

// ---- spears ----

bool FPMelee::TryAttackOnce() {
  if (Time::time() < next_) return false;
  next_ = Time::time() + m_Cooldown;
  RaycastHit at;
  const Ray ray{aim().position(), aim().forward()};
  if (castPastPlayer(ray, m_Range, at)) hit(at, m_Damage, m_Impulse, ray.direction, m_HitEffect);
  kick({0, 0.05f, 0.45f});
  return true;
}

void FPMelee::describe(TypeInfo<FPMelee>& t) {
  t.base<FPObject>();
  t.field("m_Damage", &FPMelee::m_Damage);
  t.field("m_Range", &FPMelee::m_Range);
  t.field("m_Cooldown", &FPMelee::m_Cooldown);
  t.field("m_Impulse", &FPMelee::m_Impulse);
  t.field("m_HitEffect", &FPMelee::m_HitEffect);
}

// ---- the bow and its arrows ----

bool FPBow::TryAttackOnce() {
  InventoryController* inv = inventory();
  // RemoveItems stands last because it spends the arrow: a shot refused for the cooldown, a
  // missing inventory or a missing template costs no ammunition.
  if (Time::time() < next_ || !inv || !m_ArrowTemplate || inv->RemoveItems(m_AmmoItem, 1) < 1) return false;
  next_ = Time::time() + m_Cooldown;
  const Vec3 from = aim().position() + aim().forward() * 0.6f;
  SceneObject& arrow = instantiate(*m_ArrowTemplate, from, aim().rotation());
  // Velocity and shooter are filled in before setActive below. The flight cast ignores the
  // shooter, and the damage is credited to the shooter's hub.
  if (auto* flight = arrow.getComponent<ArrowProjectile>()) {
    flight->m_Velocity = aim().forward() * m_LaunchSpeed;
    flight->m_Shooter = player() ? &player()->object() : nullptr;
  }
  arrow.setActive(true);
  kick({0, 0, -0.08f});
  return true;
}

void FPBow::describe(TypeInfo<FPBow>& t) {
  t.base<FPObject>();
  t.field("m_AmmoItem", &FPBow::m_AmmoItem);
  t.field("m_ArrowTemplate", &FPBow::m_ArrowTemplate);
  t.field("m_LaunchSpeed", &FPBow::m_LaunchSpeed);
  t.field("m_Cooldown", &FPBow::m_Cooldown);
}

void ArrowProjectile::onStart() { launched_ = Time::time(); }

void ArrowProjectile::onFrame() {
  const float dt = Time::deltaTime();
  // A stuck arrow lives on until its delayed destroy; the flag keeps it from flying on or hitting
  // twice.
  if (stuck_ || dt <= 0) return;
  if (Time::time() - launched_ > m_MaxFlightTime) {
    destroy(object());
    stuck_ = true;
    return;
  }
  // Gravity changes the velocity before the move uses it. At 45 units a second, a frame of 0.02
  // seconds covers 0.9 units; casting over the whole step keeps the arrow from jumping through a
  // thin wall.
  m_Velocity.y -= m_Gravity * dt;
  const Vec3 step = m_Velocity * dt;
  RaycastHit at;
  if (castPast(Ray{transform().position(), step}, step.length(), m_Shooter.get(), at)) {
    auto* shooterHub = m_Shooter ? m_Shooter->getComponent<EntityEventHandler>() : nullptr;
    applyHit(at, m_Damage, m_Impulse, m_Velocity, shooterHub, m_HitEffect);
    stuck_ = true;
    transform().setPosition(at.point);
    transform().setParent(&at.collider->transform(), true);
    destroy(object(), m_StuckTime);
    return;
  }
  transform().setPosition(transform().position() + step);
  transform().lookAt(transform().position() + m_Velocity);
}

void ArrowProjectile::describe(TypeInfo<ArrowProjectile>& t) {
  t.field("m_Damage", &ArrowProjectile::m_Damage);
  t.field("m_Impulse", &ArrowProjectile::m_Impulse);
  t.field("m_Gravity", &ArrowProjectile::m_Gravity);
  t.field("m_StuckTime", &ArrowProjectile::m_StuckTime);
  t.field("m_MaxFlightTime", &ArrowProjectile::m_MaxFlightTime);
  t.field("m_HitEffect", &ArrowProjectile::m_HitEffect);
  t.field("m_Velocity", &ArrowProjectile::m_Velocity);
  t.field("m_Shooter", &ArrowProjectile::m_Shooter);
}

// ---- guns ----

int FPFirearm::AmmoInMagazine() const {
  // Zero can mean an empty magazine, no item or no such property, so shoot rules out the last two
  // before it reads the count.
  const ItemProperty* p = Item() ? Item()->FindProperty(kMagazine) : nullptr;
  return p ? int(p->Value) : 0;
}

bool FPFirearm::shoot() {
  if (Time::time() < next_ || reloading_ || !Item()) return false;
  if (!Item()->HasProperty(kMagazine)) {
    // The item table gives this gun no magazine: it cannot be loaded, and says so once.
    if (!warned_) logWarning(Component::describe() + ": '" + Item()->Name() + "' has no '" + kMagazine +
                             "' property in the item database; it cannot fire");
    warned_ = true;
    return false;
  }
  const int loaded = AmmoInMagazine();
  if (loaded <= 0) {
    TryReload();
    return false;
  }
  next_ = Time::time() + m_FireInterval;
  Item()->SetProperty(kMagazine, float(loaded - 1));
  // One shot costs one round however many rays it sends. Each ray draws its own spread and deals
  // full m_Damage: three hits of 30 on one target make 90.
  for (int i = 0; i < std::max(m_RaysPerShot, 1); ++i) {
    const Quat spread = Quat::euler({Random::range(-m_Spread, m_Spread), Random::range(-m_Spread, m_Spread), 0});
    const Ray ray{aim().position(), aim().rotation() * (spread * Vec3::forward())};
    RaycastHit at;
    if (castPastPlayer(ray, m_Range, at)) hit(at, m_Damage, m_Impulse, ray.direction, m_HitEffect);
  }
  if (m_MuzzleFlash) m_MuzzleFlash->emit(6);
  kick({0, 0.02f, -0.1f});
  if (player())
    if (auto* body = player()->getComponent<FirstPersonController>())
      body->AddRecoil(m_RecoilPitch, Random::range(-0.3f, 0.3f) * m_RecoilPitch);
  return true;
}

// shoot and TryReload both refuse while reloading_ is set. If it stayed set after a reload that
// was cut short, the gun could neither fire nor reload.
void FPFirearm::onDisable() {
  reloading_ = false;
  FPObject::onDisable();
}

bool FPFirearm::TryReload() {
  InventoryController* inv = inventory();
  if (reloading_ || !Item() || AmmoInMagazine() >= m_MagazineSize || !inv || inv->GetItemCount(m_AmmoItem) <= 0)
    return false;
  startRoutine(C_Reload());
  return true;
}

Routine FPFirearm::C_Reload() {
  reloading_ = true;
  co_await waitSeconds(m_ReloadDuration);
  reloading_ = false;
  // Ammunition is taken only after the wait, so a reload that never gets this far costs none.
  // Inventory and item are checked again because either may have gone meanwhile.
  InventoryController* inv = inventory();
  if (!inv || !Item()) co_return;
  // With a magazine of 6, 2 rounds loaded and 3 in the inventory, it asks for 4, gets 3 and stores
  // 5.
  const int taken = inv->RemoveItems(m_AmmoItem, m_MagazineSize - AmmoInMagazine());
  Item()->SetProperty(kMagazine, float(AmmoInMagazine() + taken));
}

void FPFirearm::describe(TypeInfo<FPFirearm>& t) {
  t.base<FPObject>();
  t.field("m_AmmoItem", &FPFirearm::m_AmmoItem);
  t.field("m_MagazineSize", &FPFirearm::m_MagazineSize);
  t.field("m_Damage", &FPFirearm::m_Damage);
  t.field("m_Range", &FPFirearm::m_Range);
  t.field("m_RaysPerShot", &FPFirearm::m_RaysPerShot);
  t.field("m_Spread", &FPFirearm::m_Spread);
  t.field("m_FireInterval", &FPFirearm::m_FireInterval);
  t.field("m_Automatic", &FPFirearm::m_Automatic);
  t.field("m_RecoilPitch", &FPFirearm::m_RecoilPitch);
  t.field("m_ReloadDuration", &FPFirearm::m_ReloadDuration);
  t.field("m_Impulse", &FPFirearm::m_Impulse);
  t.field("m_HitEffect", &FPFirearm::m_HitEffect);
  t.field("m_MuzzleFlash", &FPFirearm::m_MuzzleFlash);
}

// ---- food ----

bool FPConsumable::TryAttackOnce() {
  PlayerEventHandler* p = player();
  InventoryController* inv = inventory();
  if (!p || !Item() || !inv) return false;
  // Caps the vital at 100: 90 plus a restore of 25 gives 100. An item without the property leaves
  // it alone.
  auto restore = [&](Observable<float>& vital, const char* property) {
    if (const ItemProperty* r = Item()->FindProperty(property)) vital.Set(std::min(100.0f, vital.Get() + r->Value));
  };
  restore(p->Hunger, "Hunger Restore");
  restore(p->Thirst, "Thirst Restore");
  // Healing takes the same ChangeHealth route as damage, with the item's value as Delta.
  if (const ItemProperty* heal = Item()->FindProperty("Health Restore")) {
    HealthEventData d;
    d.Delta = heal->Value;
    p->ChangeHealth.Try(d);
  }
  useOne();
  return true;
}

// ---- burning things ----

bool FPThrowable::TryAttackOnce() {
  if (Time::time() < next_ || !Item() || !m_WorldTemplate) return false;
  next_ = Time::time() + m_Cooldown;
  SceneObject& thrown = instantiate(*m_WorldTemplate, aim().position() + aim().forward() * 0.8f, aim().rotation());
  thrown.setActive(false);  // its scripts take their fields before they are made
  NoReferences none;
  for (const WorldScript& script : Item()->Data().WorldScripts) {
    const TypeDesc* type = findType(script.Type);
    if (!type) continue;  // the item table was checked when it was read
    Component& added = thrown.addComponent(*type);
    // A script without a field object stays on the copy with its defaults. Below, unknown field
    // names are passed over silently and a value that cannot be set only logs a warning, so
    // neither stops the throw.
    if (!script.Fields.isObject()) continue;
    for (const auto& [name, value] : script.Fields.asObject()) {
      std::string why;
      if (const FieldDesc* f = type->field(name); f && !f->set(added, value, none, why))
        logWarning("FPThrowable: " + script.Type + "." + name + ": " + why);
    }
  }
  thrown.setActive(true);
  kick({0, 0.1f, 0.3f});
  // Normalizing after the upward lift keeps the speed at m_ThrowSpeed: a level throw at 8 gives
  // about 7.7 forward and 2.3 up.
  if (auto* body = thrown.getComponent<Rigidbody>())
    body->setVelocity((aim().forward() + Vec3::up() * 0.3f).normalized() * m_ThrowSpeed);
  useOne();
  return true;
}

void FPThrowable::describe(TypeInfo<FPThrowable>& t) {
  t.base<FPObject>();
  t.field("m_WorldTemplate", &FPThrowable::m_WorldTemplate);
  t.field("m_ThrowSpeed", &FPThrowable::m_ThrowSpeed);
  t.field("m_Cooldown", &FPThrowable::m_Cooldown);
}

SEA_REGISTER(FPObject);
SEA_REGISTER(FPMelee);
SEA_REGISTER(FPBow);
SEA_REGISTER(ArrowProjectile);
SEA_REGISTER(FPFirearm);
SEA_REGISTER(FPConsumable);
SEA_REGISTER(FPThrowable);

}  // namespace sea
