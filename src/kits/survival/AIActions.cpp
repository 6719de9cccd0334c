// The kit's own AI actions: wandering about and attacking (see
// kits/survival/AI.h).
#include "kits/survival/AI.h"
#include "kits/survival/EntityEventHandler.h"

namespace sea {

// ---- wandering ----

void Wander::OnStart(AIBrain& brain) {
  m_Priority = 0;
  // Overrides rather than adds, since Add throws when the key is already there.
  StateData::OverrideValue(kPlayerInSight, true, m_Effects);
  // Taken once at the start, so successive walks stay around this point instead of drifting away
  // from it.
  home_ = brain.transform().position();
}

void Wander::Activate(AIBrain& brain) {
  Vec2 p = Random::insideUnitCircle() * m_Radius;
  brain.SetBool("Walk", true);
  brain.Movement.MoveTo(home_ + Vec3{p.x, 0, p.y}, false);
}

bool Wander::StillValid(AIBrain& brain) {
  if (!brain.Detection.HasTarget()) return true;
  // Cleared here because Wander does not override OnDeactivation, which is what follows a false
  // result.
  brain.SetBool("Walk", false);
  return false;
}

bool Wander::IsDone(AIBrain& brain) {
  // Without a navigation agent the walk counts as done at once.
  bool done = brain.Movement.ReachedDestination() || !brain.Movement.Agent();
  if (done) brain.SetBool("Walk", false);
  return done;
}

void Wander::describe(TypeInfo<Wander>& t) {
  t.base<AIAction>();
  t.field("m_Radius", &Wander::m_Radius);
}

// ---- attacking ----

void Attack::OnStart(AIBrain&) {
  m_Priority = 1;
  m_IsInterruptable = false;
  StateData::OverrideValue(kCanAttackPlayer, true, m_Preconditions);
  StateData::OverrideValue(kIsPlayerDead, true, m_Effects);
}

bool Attack::CanActivate(AIBrain& brain) {
  // The target chosen here is the one the rest of the attack works on, so this has to run before
  // Activate and OnUpdate.
  target_ = brain.Detection.GetRandomTarget();
  return bool(target_);
}

void Attack::Activate(AIBrain& brain) {
  brain.Movement.Stop();
  brain.SetBool("Attack", true);
  // Due immediately, so the first update hits without waiting out an interval.
  nextHit_ = Time::time();
}

void Attack::OnUpdate(AIBrain& brain) {
  Vec3 to = target_->position() - brain.transform().position();
  // Turns about the vertical only, and skips a target almost straight above or below, which gives
  // no direction to face.
  if (Vec3{to.x, 0, to.z}.lengthSquared() > 1e-6f) brain.transform().setRotation(Quat::lookRotation({to.x, 0, to.z}));
  if (Time::time() < nextHit_) return;
  // Counted from this hit, so a late frame is not made up for: a hit at 5.0 puts the next at 6.2
  // or later.
  nextHit_ = Time::time() + m_AttackInterval;
  EntityEventHandler* hub = target_->object().getComponentInParent<EntityEventHandler>();
  if (!hub) return;
  HealthEventData hit;
  hit.Delta = -m_Damage;
  hit.Damager = brain.Entity();
  hit.HitPoint = target_->position() + Vec3{0, 1, 0};
  hit.HitDirection = to.normalized();
  hub->ChangeHealth.Try(hit);
}

bool Attack::StillValid(AIBrain& brain) {
  if (!target_ || !target_->object().activeInHierarchy()) return false;
  // A quarter more than the attack distance, so a target stepping back slightly does not end the
  // attack: at distance 2 it goes on up to 2.5.
  return distance(target_->position(), brain.transform().position()) <= brain.m_AttackDistance * 1.25f;
}

void Attack::OnDeactivation(AIBrain& brain) { brain.SetBool("Attack", false); }

bool Attack::IsDone(AIBrain& brain) {
  EntityEventHandler* hub = target_ ? target_->object().getComponentInParent<EntityEventHandler>() : nullptr;
  bool done = !hub || hub->Health.Get() <= 0;
  // Finishing leads to OnCompletion rather than OnDeactivation, so the bool has to be cleared here
  // as well.
  if (done) brain.SetBool("Attack", false);
  return done;
}

void Attack::describe(TypeInfo<Attack>& t) {
  t.base<AIAction>();
  t.field("m_Damage", &Attack::m_Damage);
  t.field("m_AttackInterval", &Attack::m_AttackInterval);
}

SEA_REGISTER(Wander);
SEA_REGISTER(Attack);

}  // namespace sea
