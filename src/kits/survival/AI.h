// The survival kit's AI: a brain on every AI agent that keeps a world state
// of string keys (StateData), picks the most important goal it can reach,
// plans a chain of actions towards it and runs the chain one action at a
// time; the actions; the brain's senses (a sight cone checked by ray, and
// hearing), its movement through the object's navigation agent, its
// animator bools and its audio source.
//
// Actions are scripts on the agent's object (AIAction subclasses). The brain
// calls OnStart once for each when it starts; for the action it runs:
// CanActivate before it starts it, Activate when it does, OnUpdate every
// frame, StillValid to go on (false: OnDeactivation, plan again), IsDone to
// finish (OnCompletion, then the next action of the plan).
//
// The agent's entity hub (survival/EntityEventHandler.h) carries its health:
// damage from another entity makes that entity a target, and health
// reaching 0 sends Death once; a dead brain plans no more.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/anim.h"
#include "platform/audio.h"
#include "platform/member_codec.h"
#include "platform/nav.h"
#include "platform/physics.h"
#include "platform/script.h"

namespace sea {

class AIBrain;
class EntityEventHandler;  // survival/EntityEventHandler.h

// World-state keys the kit's actions and the brain's senses use.
inline constexpr const char* kIsPlayerDead = "Is Player Dead";
inline constexpr const char* kPlayerInSight = "Player in sight";
inline constexpr const char* kCanAttackPlayer = "Can Attack Player";
inline constexpr const char* kNextToFood = "Next To Food";
inline constexpr const char* kIsHungry = "Is Hungry";

// A world state: string keys to boxed values, in the order they were added.
class StateData {
 public:
  using Pair = std::pair<std::string, Value>;
  using Dictionary = std::vector<Pair>;

  StateData();
  // Shares `conditions` itself (not a copy).
  explicit StateData(std::shared_ptr<Dictionary> conditions);

  std::shared_ptr<Dictionary> m_Dictionary;

  // Adds a new key; a key already there throws std::invalid_argument.
  void Add(const std::string& key, Value value);
  void Clear();
  const Value* Find(const std::string& key) const;
  // True when every pair of `conditions` holds here.
  bool Satisfies(const StateData& conditions) const;

  static void OverrideValue(const Pair& value, StateData& data);
  static void OverrideValue(const std::string& key, Value value, StateData& data);
  static void OverrideValues(const StateData& overrider, StateData& data);
};

enum class ActionRepeatType { Single = 0, Repetitive = 1 };

class AIAction : public Script {
 public:
  int m_Priority = 0;
  bool m_IsInterruptable = true;
  ActionRepeatType m_RepeatType = ActionRepeatType::Single;
  bool m_IsActive = false;
  StateData m_Preconditions;
  StateData m_Effects;

  virtual void OnStart(AIBrain& brain) { (void)brain; }
  virtual void OnUpdate(AIBrain& brain) { (void)brain; }
  virtual void OnCompletion(AIBrain& brain) { (void)brain; }
  virtual bool CanActivate(AIBrain& brain) { (void)brain; return true; }
  virtual bool StillValid(AIBrain& brain) { (void)brain; return true; }
  virtual void Activate(AIBrain& brain) { (void)brain; }
  virtual void OnDeactivation(AIBrain& brain) { (void)brain; }
  virtual bool IsDone(AIBrain& brain) { (void)brain; return true; }
  virtual void ResetValues() {}

  static void describe(TypeInfo<AIAction>& t);
};

// Walks to random points of the mesh around where the agent started, until
// a target is in sight. Effect: "Player in sight".
class Wander : public AIAction {
 public:
  float m_Radius = 12;
  void OnStart(AIBrain& brain) override;
  void Activate(AIBrain& brain) override;
  bool StillValid(AIBrain& brain) override;
  bool IsDone(AIBrain& brain) override;
  static void describe(TypeInfo<Wander>& t);

 private:
  Vec3 home_;
};

// Hits a target within reach every m_AttackInterval with m_Damage through
// the target's entity hub (the "Attack" bool on while it does).
// Precondition: "Can Attack Player"; effect: "Is Player Dead".
class Attack : public AIAction {
 public:
  float m_Damage = 15;
  float m_AttackInterval = 1.2f;
  void OnStart(AIBrain& brain) override;
  bool CanActivate(AIBrain& brain) override;
  void Activate(AIBrain& brain) override;
  void OnUpdate(AIBrain& brain) override;
  bool StillValid(AIBrain& brain) override;
  void OnDeactivation(AIBrain& brain) override;
  bool IsDone(AIBrain& brain) override;
  void ResetValues() override { target_ = nullptr; }
  static void describe(TypeInfo<Attack>& t);

 private:
  Ref<Transform> target_;
  float nextHit_ = 0;
};

// A state the brain wants the world in; the most important unmet goal it
// can plan for is the one it works on.
struct AIGoal {
  std::string m_Name;
  int m_Priority = 0;
  std::string m_Key;  // the goal holds when this key is true
};

template <>
struct FieldCodec<AIGoal> : MemberCodec<AIGoal, FieldCodec<AIGoal>> {
  static constexpr const char* kName = "AI goal";
  static auto members() {
    return std::tuple{member("m_Name", &AIGoal::m_Name), member("m_Priority", &AIGoal::m_Priority),
                      member("m_Key", &AIGoal::m_Key)};
  }
};

// Sight and hearing. Targets are active objects tagged "Player" whose hub
// (when they have one) is alive.
class AIDetection {
 public:
  float m_SightRadius = 30;
  float m_SightAngle = 120;    // the whole cone, degrees
  float m_HearingRadius = 8;   // a moving target this near is heard through anything
  float m_EyeHeight = 1.6f;
  uint32_t m_SightMask = kAllLayers;

  bool HasTarget() const { return !targets_.empty(); }
  // A uniformly random target, or none.
  Transform* GetRandomTarget() const;
  Ref<SceneObject> LastChasedTarget;
  const std::vector<Ref<Transform>>& Targets() const { return targets_; }

  // The senses of one frame, from `eyes` (the agent's transform), over the
  // scene's players.
  void Update(const Transform& eyes, const std::vector<SceneObject*>& players);
  // A target that hurt the agent is known until it is out of sight radius.
  void Remember(Transform& target);
  bool CanSee(const Transform& eyes, const Transform& target) const;

 private:
  std::vector<Ref<Transform>> targets_;
  std::vector<Ref<Transform>> remembered_;
};

// Walking and running through the navigation agent on the agent's object.
class AIMovement {
 public:
  float m_WalkSpeed = 1.5f;
  float m_RunSpeed = 4.5f;

  // Orders the agent there; a point off the navigation mesh is taken to
  // the nearest mesh point within 10 units, and without one the order is
  // refused (logged once per agent) and the agent holds where it is.
  bool MoveTo(Vec3 position, bool run);
  void Stop();
  // The last order reached: no path pending and within stopping distance of its end.
  bool ReachedDestination() const;
  NavMeshAgent* Agent() const { return agent_.get(); }

 private:
  friend class AIBrain;
  Ref<NavMeshAgent> agent_;
  bool ordered_ = false;
  bool warnedOffMesh_ = false;
};

class AIBrain : public Script {
 public:
  std::vector<AIGoal> m_Goals;
  float m_AttackDistance = 2;  // "Can Attack Player" while a target is this near
  Ref<Animator> m_Animator;    // unset: the one on this object or below
  Ref<AudioSource> m_AudioSource;
  float m_SightRadius = 30, m_SightAngle = 120, m_HearingRadius = 8;

  AIDetection Detection;
  AIMovement Movement;
  StateData WorldState;

  AIBrain();
  // Sets an animator bool by name; nothing without an animator.
  void SetBool(const std::string& name, bool value);
  void SetTrigger(const std::string& name);
  AudioSource* Audio() const { return m_AudioSource.get(); }
  EntityEventHandler* Entity() const { return entity_.get(); }
  AIAction* CurrentAction() const { return current_.get(); }
  const std::vector<Ref<AIAction>>& Plan() const { return plan_; }
  bool IsDead() const { return dead_; }

  void onStart() override;
  void onFrame() override;
  static void describe(TypeInfo<AIBrain>& t);

 private:
  void sense();
  void makePlan();
  void startNext();
  void stopCurrent();
  std::vector<Ref<AIAction>> actions_;
  std::vector<Ref<AIAction>> plan_;
  Ref<AIAction> current_;
  Ref<EntityEventHandler> entity_;
  bool dead_ = false;
};

}  // namespace sea
