// The AI brain, its world state, senses and movement (see
// kits/survival/AI.h).
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kits/survival/AI.h"
#include "platform/scenes.h"
#include "kits/survival/EntityEventHandler.h"

namespace sea {

// ---- the world state ----

StateData::StateData() : m_Dictionary(std::make_shared<Dictionary>()) {}

// Shares the given dictionary instead of copying its pairs, so a change made through one holder
// shows in the others. It must not be null, since the methods below dereference it untested.
StateData::StateData(std::shared_ptr<Dictionary> conditions) : m_Dictionary(std::move(conditions)) {}

// A linear search that points into the dictionary itself. Don't hold the pointer across a Clear or
// an added key.
const Value* StateData::Find(const std::string& key) const {
  for (const Pair& p : *m_Dictionary)
    if (p.first == key) return &p.second;
  return nullptr;
}

void StateData::Add(const std::string& key, Value value) {
  if (Find(key)) throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
  m_Dictionary->emplace_back(key, std::move(value));
}

void StateData::Clear() { m_Dictionary->clear(); }

// The test runs one way: keys that only this state has are ignored, and empty conditions hold. A
// key missing here counts as false, so a condition {"x", false} passes without "x", while {"x",
// true} fails.
bool StateData::Satisfies(const StateData& conditions) const {
  for (const Pair& p : *conditions.m_Dictionary) {
    const Value* v = Find(p.first);
    if (v ? !(*v == p.second) : !(p.second == Value(false))) return false;
  }
  return true;
}

void StateData::OverrideValue(const Pair& value, StateData& data) { OverrideValue(value.first, value.second, data); }

// Replaces in place or appends, so unlike Add it accepts a key that is already there and keeps
// keys unique.
void StateData::OverrideValue(const std::string& key, Value value, StateData& data) {
  for (Pair& p : *data.m_Dictionary)
    if (p.first == key) {
      p.second = std::move(value);
      return;
    }
  data.m_Dictionary->emplace_back(key, std::move(value));
}

void StateData::OverrideValues(const StateData& overrider, StateData& data) {
  // Two states can hold the same dictionary, and then there is nothing to copy.
  if (overrider.m_Dictionary == data.m_Dictionary) return;
  for (const Pair& p : *overrider.m_Dictionary) OverrideValue(p, data);
}

void AIAction::describe(TypeInfo<AIAction>& t) {
  t.field("m_Priority", &AIAction::m_Priority);
  t.field("m_IsInterruptable", &AIAction::m_IsInterruptable);
}

// ---- senses ----

namespace {

// The entity hub of a target, when it has one.
EntityEventHandler* hubOn(const Transform& t) { return t.object().getComponentInParent<EntityEventHandler>(); }

// A target without a hub has no health to read, so being active is enough for it.
bool alive(const Transform& t) {
  EntityEventHandler* hub = hubOn(t);
  return t.object().activeInHierarchy() && (!hub || hub->Health.Get() > 0);
}

// A ray may strike a collider on a child of the target, which counts as the target too. A null
// collider belongs to nobody.
bool belongsTo(const Collider* c, const Transform& target) {
  return c && (&c->transform() == &target || c->transform().isChildOf(target));
}

}  // namespace

Transform* AIDetection::GetRandomTarget() const {
  if (targets_.empty()) return nullptr;
  return targets_[size_t(Random::range(0, int(targets_.size())))].get();
}

// The cheap tests on distance and angle come first, and the ray is cast only when both pass. It
// aims one unit above the target's position.
bool AIDetection::CanSee(const Transform& eyes, const Transform& target) const {
  Vec3 eye = eyes.position() + Vec3{0, m_EyeHeight, 0};
  Vec3 aim = target.position() + Vec3{0, 1, 0};
  Vec3 to = aim - eye;
  float dist = to.length();
  if (dist > m_SightRadius) return false;
  // m_SightAngle is the whole cone, so 120 allows 60 to either side. At almost no distance the
  // direction means nothing, and the angle is not tested.
  if (dist > 1e-3f && angle(eyes.forward(), to) > m_SightAngle / 2) return false;
  RaycastHit hit;
  if (!Physics::raycast(eye, to, hit, dist, m_SightMask, TriggerQuery::Ignore)) return true;
  return belongsTo(hit.collider, target) || belongsTo(hit.collider, eyes);
}

// Adds a target once, however often it is reported. It then counts as known until Update drops it.
void AIDetection::Remember(Transform& target) {
  if (std::find(remembered_.begin(), remembered_.end(), Ref<Transform>(&target)) == remembered_.end())
    remembered_.push_back(&target);
}

// Builds the target list anew on each call, in the order of `players`. Remembered targets are
// pruned first, so one that died or went beyond the sight radius cannot count as known below.
void AIDetection::Update(const Transform& eyes, const std::vector<SceneObject*>& players) {
  targets_.clear();
  std::erase_if(remembered_, [&](const Ref<Transform>& t) {
    // The test for an empty reference has to stay first, because the other two dereference it.
    return !t || !alive(*t) || distance(t->position(), eyes.position()) > m_SightRadius;
  });
  for (SceneObject* o : players) {
    Transform& t = o->transform();
    if (!alive(t)) continue;
    EntityEventHandler* hub = hubOn(t);
    // The limit is on the squared speed, so 0.01 means a speed of 0.1. A player without a hub
    // counts as moving.
    bool moving = !hub || hub->Velocity.Get().lengthSquared() > 0.01f;
    bool heard = moving && distance(t.position(), eyes.position()) <= m_HearingRadius;
    bool known = std::find(remembered_.begin(), remembered_.end(), Ref<Transform>(&t)) != remembered_.end();
    // CanSee stands last so that its ray is skipped for a player already heard or known.
    if (heard || known || CanSee(eyes, t)) targets_.push_back(&t);
  }
}

// ---- movement ----

bool AIMovement::MoveTo(Vec3 position, bool run) {
  NavMeshAgent* agent = agent_.get();
  if (!agent) return false;
  agent->speed = run ? m_RunSpeed : m_WalkSpeed;
  agent->isStopped = false;
  if (agent->setDestination(position)) {
    ordered_ = true;
    return true;
  }
  // The exact spot was refused, so settle for the nearest point of the mesh within 10 units.
  NavMeshHit near;
  if (NavMesh::samplePosition(position, 10, near) && agent->setDestination(near.position)) {
    ordered_ = true;
    return true;
  }
  // Callers may ask again every frame, so the warning is logged once and the flag stays set.
  if (!warnedOffMesh_) {
    logWarning(agent->Component::describe() + ": no way to (" + std::to_string(position.x) + ", " + std::to_string(position.y) +
               ", " + std::to_string(position.z) + ") on the navigation mesh; holding here");
    warnedOffMesh_ = true;
  }
  return false;
}

void AIMovement::Stop() {
  ordered_ = false;
  if (NavMeshAgent* agent = agent_.get()) agent->resetPath();
}

// An agent without an order has not arrived anywhere, hence ordered_, which Stop clears. A pending
// path has no distance to trust yet, and the floor of 0.01 lets an agent with a stopping distance
// of 0 arrive.
bool AIMovement::ReachedDestination() const {
  NavMeshAgent* agent = agent_.get();
  return ordered_ && agent && !agent->pathPending() &&
         agent->remainingDistance() <= std::max(agent->stoppingDistance, 0.01f);
}

// ---- the brain ----

AIBrain::AIBrain() { m_Goals.push_back({"Kill Player", 1, kIsPlayerDead}); }

void AIBrain::SetBool(const std::string& name, bool value) {
  if (m_Animator) m_Animator->setBool(name, value);
}

void AIBrain::SetTrigger(const std::string& name) {
  if (m_Animator) m_Animator->setTrigger(name);
}

void AIBrain::onStart() {
  // The senses get copies here, so changing the brain's own fields after the start does not reach
  // Detection.
  Detection.m_SightRadius = m_SightRadius;
  Detection.m_SightAngle = m_SightAngle;
  Detection.m_HearingRadius = m_HearingRadius;
  Movement.agent_ = getComponent<NavMeshAgent>();
  if (!m_Animator) m_Animator = object().getComponentInChildren<Animator>(true);
  entity_ = object().getComponentInParent<EntityEventHandler>();
  if (EntityEventHandler* hub = entity_.get()) {
    // The hub may outlive this brain, so the token is tested before any member is touched. Only a
    // loss of health with a known damager is remembered; healing is ignored.
    hub->ChangeHealth.AddListener([this, token = lifeToken()](const HealthEventData& d) {
      if (token.expired() || d.Delta >= 0 || !d.Damager) return;
      Detection.Remember(d.Damager->transform());
    });
    hub->Health.AddChangeListener([this, token = lifeToken()] {
      if (token.expired() || dead_ || entity_->Health.Get() > 0) return;
      // Set first, so that further health changes return above and Death is sent once. The action,
      // plan and movement are ended before Death.Send, so its listeners find the brain at rest.
      dead_ = true;
      stopCurrent();
      plan_.clear();
      Movement.Stop();
      SetBool("Run", false);
      SetBool("Walk", false);
      entity_->Death.Send();
    });
  }
  // The actions come last because OnStart receives this brain and may use the agent, animator and
  // hub found above.
  for (AIAction* a : object().getComponents<AIAction>()) {
    actions_.push_back(a);
    a->OnStart(*this);
  }
}

void AIBrain::sense() {
  std::vector<SceneObject*> players = findAllWithTag("Player");
  Detection.Update(transform(), players);
  bool inReach = false, playerDead = false;
  for (const Ref<Transform>& t : Detection.Targets())
    inReach = inReach || distance(t->position(), transform().position()) <= m_AttackDistance;
  for (SceneObject* o : players)
    if (EntityEventHandler* hub = hubOn(o->transform())) playerDead = playerDead || hub->Health.Get() <= 0;
  // These keys are written every frame, where Add would throw from the second frame on.
  StateData::OverrideValue(kPlayerInSight, Detection.HasTarget(), WorldState);
  StateData::OverrideValue(kCanAttackPlayer, inReach, WorldState);
  StateData::OverrideValue(kIsPlayerDead, playerDead, WorldState);
}

namespace {

// Backward chaining: the actions that make `key` true, each after the plan
// for its own unmet preconditions, from the most important action down.
bool planFor(const std::string& key, const StateData& state, const std::vector<Ref<AIAction>>& actions, int depth,
             std::vector<Ref<AIAction>>& plan) {
  // Ends the search when actions need each other's effects in a circle. The goal is depth 0, so a
  // chain reaches at most five keys.
  if (depth > 4) return false;
  std::vector<AIAction*> makers;
  for (const Ref<AIAction>& a : actions) {
    const Value* v = a->m_Effects.Find(key);
    if (a->enabled() && v && *v == Value(true)) makers.push_back(a.get());
  }
  // Being stable, the sort keeps actions of equal priority in the order they were given.
  std::stable_sort(makers.begin(), makers.end(),
                   [](const AIAction* a, const AIAction* b) { return a->m_Priority > b->m_Priority; });
  for (AIAction* a : makers) {
    // Each candidate collects its steps apart, so one that fails halfway leaves nothing in `plan`.
    std::vector<Ref<AIAction>> chain;
    bool ok = true;
    for (const StateData::Pair& need : *a->m_Preconditions.m_Dictionary) {
      const Value* now = state.Find(need.first);
      if (now && *now == need.second) continue;
      // Only a need for true can be planned for. Any other value must already stand in the state
      // under its key, or this candidate is dropped.
      if (!(need.second == Value(true)) || !planFor(need.first, state, actions, depth + 1, chain)) {
        ok = false;
        break;
      }
    }
    if (!ok) continue;
    // The action follows the steps that prepare it: if A makes the goal but needs k, and B makes
    // k, the plan is B, A.
    chain.push_back(a);
    plan.insert(plan.end(), chain.begin(), chain.end());
    return true;
  }
  return false;
}

}  // namespace

// Takes the most important goal that is not yet true and can be planned for; lesser goals are
// tried only when those above yield nothing. Sorting pointers leaves m_Goals in its own order.
void AIBrain::makePlan() {
  plan_.clear();
  std::vector<const AIGoal*> goals;
  for (const AIGoal& g : m_Goals) goals.push_back(&g);
  std::stable_sort(goals.begin(), goals.end(), [](const AIGoal* a, const AIGoal* b) { return a->m_Priority > b->m_Priority; });
  for (const AIGoal* g : goals) {
    const Value* now = WorldState.Find(g->m_Key);
    if (now && *now == Value(true)) continue;
    if (planFor(g->m_Key, WorldState, actions_, 0, plan_)) return;
    plan_.clear();
  }
}

void AIBrain::startNext() {
  while (!plan_.empty() && !current_) {
    Ref<AIAction> next = plan_.front();
    // The world may have changed since the plan was made, so each step is checked again. One that
    // fails voids the whole plan, and the next frame makes a new one.
    if (!next || !WorldState.Satisfies(next->m_Preconditions) || !next->CanActivate(*this)) {
      plan_.clear();
      return;
    }
    // The step leaves the plan and becomes current before Activate, so a stopCurrent reached from
    // inside Activate finds it.
    plan_.erase(plan_.begin());
    next->m_IsActive = true;
    current_ = next;
    next->Activate(*this);
  }
}

// Ends an action early, through OnDeactivation; one that finishes by itself goes through
// OnCompletion in onFrame. Without a current action this does nothing.
void AIBrain::stopCurrent() {
  if (AIAction* a = current_.get()) {
    a->m_IsActive = false;
    a->OnDeactivation(*this);
    a->ResetValues();
  }
  current_ = nullptr;
}

void AIBrain::onFrame() {
  if (dead_) return;
  // Sensing comes first so that the checks and the planning below use this frame's facts.
  sense();
  if (AIAction* a = current_.get()) {
    if (!a->StillValid(*this)) {
      stopCurrent();
      // The later steps counted on the effects of the one just stopped.
      plan_.clear();
    } else {
      a->OnUpdate(*this);
      if (!a->IsDone(*this)) return;
      a->m_IsActive = false;
      a->OnCompletion(*this);
      a->ResetValues();
      // The rest of the plan is kept, so startNext can begin the following step in this same
      // frame.
      current_ = nullptr;
    }
  }
  if (plan_.empty()) makePlan();
  startNext();
}

void AIBrain::describe(TypeInfo<AIBrain>& t) {
  t.field("m_Goals", &AIBrain::m_Goals);
  t.field("m_AttackDistance", &AIBrain::m_AttackDistance);
  t.field("m_Animator", &AIBrain::m_Animator);
  t.field("m_AudioSource", &AIBrain::m_AudioSource);
  t.field("m_SightRadius", &AIBrain::m_SightRadius);
  t.field("m_SightAngle", &AIBrain::m_SightAngle);
  t.field("m_HearingRadius", &AIBrain::m_HearingRadius);
}

SEA_REGISTER(AIAction);
SEA_REGISTER(AIBrain);

}  // namespace sea
