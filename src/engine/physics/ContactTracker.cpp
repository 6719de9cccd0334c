// Enter / Stay / Exit of touching collider pairs, derived by comparing the
// pairs of one step with those of the step before.
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <array>

#include "engine/core/scene/World.h"

namespace sea {

namespace {

// Solid colliders count as touching up to this far apart (resting contacts
// hover around zero), or when the solver pushed them apart in the step (it
// stops a fast body short of what it is about to hit); trigger overlaps need
// a real overlap.
constexpr float kContactOffset = 0.01f;

bool touching(const btManifoldPoint& p, bool trigger) {
  return trigger ? p.getDistance() <= 0 : p.getDistance() <= kContactOffset || p.getAppliedImpulse() > 0;
}

bool moves(const ColliderEntry& c) {
  return c.body != nullptr || c.placement == ColliderEntry::Placement::Character;
}
bool dynamic(const ColliderEntry& c) { return c.body && !c.body->kinematic; }

// Trigger pairs need something that moves; collision pairs a dynamic body.
bool reportable(const ColliderEntry& x, const ColliderEntry& y, bool trigger) {
  return trigger ? moves(x) || moves(y) : dynamic(x) || dynamic(y);
}

// The objects whose scripts hear about the collider's contacts: its own and
// its body's.
std::array<SceneObject*, 2> targetsOf(const ColliderEntry& c) {
  SceneObject* own = &c.component->object();
  SceneObject* body = c.body ? &c.body->component->object() : nullptr;
  return {own, body == own ? nullptr : body};
}

bool isCompound(const btCollisionObject* o) {
  const Actor* a = actorOf(o);
  return a && a->kind == Actor::Kind::Body && static_cast<const BodyEntry*>(a)->compound;
}

bool takesCalls(const SceneObject* o) { return o && o->activeInHierarchy() && !o->isDestroying(); }

bool hasListener(World& world, const ColliderEntry& c) {
  for (SceneObject* o : targetsOf(c)) {
    if (!takesCalls(o)) continue;
    for (const auto& comp : o->components())
      if (comp->type().isScript() && world.isCallable(static_cast<const Script&>(*comp))) return true;
  }
  return false;
}

Vec3 velocityOf(const ColliderEntry& c) {
  if (c.body) return c.body->stepStartVelocity;
  if (c.placement == ColliderEntry::Placement::Character)
    return static_cast<const CharacterController*>(c.component)->velocity();
  return {};
}

}  // namespace

World::Contact ContactTracker::contactOf(Phase phase, bool trigger) {
  using C = World::Contact;
  switch (phase) {
    case Phase::Enter: return trigger ? C::TriggerEnter : C::CollisionEnter;
    case Phase::Stay: return trigger ? C::TriggerStay : C::CollisionStay;
    case Phase::Exit: break;
  }
  return trigger ? C::TriggerExit : C::CollisionExit;
}

void ContactTracker::record(btDispatcher& dispatcher) {
  collect(dispatcher);
  merge();
}

bool ContactTracker::heard(ColliderEntry& c) {
  if (c.heardAt != world_.changeCount()) {
    c.heardAt = world_.changeCount();
    c.heard = hasListener(world_, c);
  }
  return c.heard;
}

void ContactTracker::collect(btDispatcher& dispatcher) {
  fresh_.clear();
  scratchPoints_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int count = m->getNumContacts();
    if (count == 0) continue;
    // Only a body made of several colliders needs its points told apart.
    const bool perPoint = isCompound(m->getBody0()) || isCompound(m->getBody1());
    ColliderEntry* c0 = perPoint ? nullptr : colliderAt(m->getBody0(), -1);
    ColliderEntry* c1 = perPoint ? nullptr : colliderAt(m->getBody1(), -1);
    for (int j = 0; j < count; ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      if (perPoint) {
        c0 = colliderAt(m->getBody0(), p.m_index0);
        c1 = colliderAt(m->getBody1(), p.m_index1);
      }
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trigger = c0->trigger || c1->trigger;
      if (!touching(p, trigger) || !reportable(*c0, *c1, trigger)) continue;
      const bool swapped = c1->id < c0->id;
      const Key key{std::min(c0->id, c1->id), std::max(c0->id, c1->id), trigger};
      if (fresh_.empty() || fresh_.back().key != key) {
        Pair pair{key, swapped ? c1 : c0, swapped ? c0 : c1};
        pair.firstPoint = uint32_t(scratchPoints_.size());
        pair.order = uint32_t(fresh_.size());
        if (!trigger) {
          pair.listenA = heard(*pair.a);
          pair.listenB = heard(*pair.b);
          pair.withPoints = pair.listenA || pair.listenB;
        }
        fresh_.push_back(pair);
      }
      if (!fresh_.back().withPoints) {
        if (!perPoint) break;  // the pair is known; its points are not wanted
        continue;
      }
      const btVector3 normal = swapped ? -p.m_normalWorldOnB : p.m_normalWorldOnB;
      scratchPoints_.push_back({toVec((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f), toVec(normal),
                                p.getDistance(), p.getAppliedImpulse()});
      ++fresh_.back().pointCount;
    }
  }
  // One entry per pair, in key order, with its points side by side.
  std::sort(fresh_.begin(), fresh_.end(),
            [](const Pair& x, const Pair& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });
  points_.clear();
  size_t out = 0;
  for (size_t i = 0; i < fresh_.size();) {
    Pair merged = fresh_[i];
    merged.firstPoint = uint32_t(points_.size());
    merged.pointCount = 0;
    for (; i < fresh_.size() && fresh_[i].key == merged.key; ++i) {
      auto first = scratchPoints_.begin() + fresh_[i].firstPoint;
      points_.insert(points_.end(), first, first + fresh_[i].pointCount);
      merged.pointCount += fresh_[i].pointCount;
    }
    fresh_[out++] = merged;
  }
  fresh_.resize(out);
}

void ContactTracker::merge() {
  events_.clear();
  // A collision nobody hears needs no call: it only has to count as entered.
  auto addEvent = [this](size_t j, Phase phase) {
    Pair& p = fresh_[j];
    if (!p.key.trigger && !p.withPoints) {
      p.entered = true;
      return;
    }
    events_.push_back({p, phase, j});
  };
  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < fresh_.size()) {
    if (j == fresh_.size() || (i < pairs_.size() && pairs_[i].key < fresh_[j].key)) {
      if (pairs_[i].entered && !pairs_[i].gone) events_.push_back({pairs_[i], Phase::Exit});
      ++i;
    } else if (i == pairs_.size() || fresh_[j].key < pairs_[i].key) {
      addEvent(j, Phase::Enter);
      ++j;
    } else {
      fresh_[j].entered = pairs_[i].entered;
      addEvent(j, fresh_[j].entered ? Phase::Stay : Phase::Enter);
      ++i;
      ++j;
    }
  }
  pairs_.swap(fresh_);
}

void ContactTracker::deliver() {
  ++depth_;
  for (size_t i = 0; i < events_.size(); ++i) {
    const Event e = events_[i];
    if (e.phase != Phase::Exit) {
      // A pair ended by a collider leaving during this delivery has had its Exit already.
      Pair& live = pairs_[e.index];
      if (live.gone) continue;
      if (e.phase == Phase::Enter) live.entered = true;
    }
    deliverEvent(e);
    flushExits();
  }
  events_.clear();
  --depth_;
  if (!busy()) std::erase_if(pairs_, [](const Pair& p) { return p.gone; });
}

void ContactTracker::deliverEvent(const Event& e) {
  deliverSide(e.pair, true, e.phase);
  deliverSide(e.pair, false, e.phase);
}

void ContactTracker::deliverSide(const Pair& p, bool sideA, Phase phase) {
  const ColliderEntry& self = sideA ? *p.a : *p.b;
  const ColliderEntry& other = sideA ? *p.b : *p.a;
  const auto targets = targetsOf(self);
  if (p.key.trigger) {
    for (SceneObject* t : targets)
      if (takesCalls(t)) world_.dispatchTrigger(*t, contactOf(phase, true), *other.component);
    return;
  }
  // Who listens was settled when the step's pairs were read; an Exit may come later.
  if (!(phase == Phase::Exit ? hasListener(world_, self) : (sideA ? p.listenA : p.listenB))) return;
  Collision c;
  c.collider = other.component;
  c.rigidbody = other.body ? other.body->component : nullptr;
  c.relativeVelocity = velocityOf(self) - velocityOf(other);
  if (phase != Phase::Exit) {
    const float sign = sideA ? 1.0f : -1.0f;
    c.contacts.reserve(p.pointCount);
    for (uint32_t i = p.firstPoint; i < p.firstPoint + p.pointCount; ++i) {
      const Point& pt = points_[i];
      c.contacts.push_back({pt.position, pt.normal * sign, pt.separation, self.component, other.component});
      c.impulse += pt.normal * (sign * pt.impulse);
    }
  }
  for (SceneObject* t : targets)
    if (takesCalls(t)) world_.dispatchCollision(*t, contactOf(phase, false), c);
}

void ContactTracker::flushExits() {
  while (!leaving_.empty()) {
    std::vector<Pair> batch = std::move(leaving_);
    leaving_.clear();
    for (const Pair& p : batch) deliverEvent({p, Phase::Exit});
  }
}

void ContactTracker::colliderLeaving(ColliderEntry& c) {
  auto touches = [&c](const Pair& p) { return p.a == &c || p.b == &c; };
  for (Pair& p : pairs_)
    if (touches(p) && !p.gone) {
      if (p.entered) leaving_.push_back(p);
      p.gone = true;
    }
  if (busy()) return;  // the running delivery skips its events and sends these Exits next
  for (const Event& e : events_)
    if (e.phase == Phase::Exit && touches(e.pair)) leaving_.push_back(e.pair);
  std::erase_if(events_, [&](const Event& e) { return touches(e.pair); });
  if (events_.empty()) std::erase_if(pairs_, [](const Pair& p) { return p.gone; });  // else events point into it
  ++depth_;
  flushExits();
  --depth_;
}

}  // namespace sea
