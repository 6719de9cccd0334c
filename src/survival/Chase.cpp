// The chase action.
#include "survival/Chase.h"

namespace sea {

// Runs a detected target down through the navigation agent, with screams on the way. CanActivate
// picks m_Target and must succeed before Activate, OnUpdate or IsDone, which dereference it
// unchecked. OnUpdate then renews the destination and switches between running and turning in
// place, while StillValid puts animation and steering back once detection has no target.
void Chase::OnStart(AIBrain&) {
  m_Priority = 1;
  m_IsInterruptable = false;
  m_RepeatType = ActionRepeatType::Single;
  StateData::OverrideValue(kPlayerInSight, true, m_Preconditions);
  StateData::OverrideValue(kCanAttackPlayer, true, m_Effects);
  ResetValues();
}

void Chase::ResetValues() { m_Target = nullptr; }

bool Chase::CanActivate(AIBrain& brain) {
  if (!brain.Detection.HasTarget()) return false;
  m_Target = brain.Detection.GetRandomTarget();
  brain.Detection.LastChasedTarget = &m_Target->object();
  return true;
}

void Chase::play(AIBrain& brain, SoundSet& sounds) {
  AudioSource* source = brain.Audio();
  if (!source) return;
  if (AudioClipPtr clip = sounds.next()) source->playOneShot(clip, 1);
}

void Chase::Activate(AIBrain& brain) {
  brain.Movement.MoveTo(m_Target->position(), true);
  // The opening scream is for distant targets only: at 3 units the chase starts silently, at 4 it
  // screams.
  if (distance(brain.transform().position(), m_Target->position()) > 3.5f) play(brain, m_InitialScreamAudio);
}

void Chase::OnUpdate(AIBrain& brain) {
  brain.Movement.MoveTo(m_Target->position(), true);
  NavMeshAgent* agent = brain.Movement.Agent();
  if (!agent) return;
  // The speed is squared, so 0.01 means slower than 0.1 units per second.
  if (agent->velocity().lengthSquared() < 0.01f) {
    brain.SetBool("Run", false);
    // The agent's own steering must let go of the rotation, or it would compete with the manual
    // turn below.
    agent->updateRotation = false;
    RotateTowards(agent->transform(), *m_Target, 5);
    return;
  }
  agent->updateRotation = true;
  brain.SetBool("Run", true);
  if (Time::time() > m_NextScreamTime) {
    play(brain, m_ScreamingAudio);
    // With the default interval, a scream at time 10 puts the next one between 10.7 and 11.2.
    m_NextScreamTime = Time::time() + Random::range(m_ScreamInterval.x, m_ScreamInterval.y);
  }
}

bool Chase::StillValid(AIBrain& brain) {
  if (brain.Detection.HasTarget()) return true;
  brain.SetBool("Run", false);
  // OnUpdate may have left rotation switched off while standing, so the agent gets it back here.
  if (NavMeshAgent* agent = brain.Movement.Agent()) agent->updateRotation = true;
  return false;
}

bool Chase::IsDone(AIBrain& brain) {
  if (!brain.Movement.ReachedDestination()) return false;
  NavMeshAgent* agent = brain.Movement.Agent();
  float stop = agent ? agent->stoppingDistance : 0;
  // The destination may be older than the target's latest move, so the real distance is checked as
  // well.
  Vec3 d = brain.transform().position() - m_Target->position();
  return d.lengthSquared() < stop * stop;
}

void Chase::RotateTowards(Transform& transform, const Transform& target, float rotationSpeed) {
  Vec3 d = (target.position() - transform.position()).normalized();
  Vec3 flat{d.x, 0, d.z};
  // A target straight above or below leaves no horizontal direction to look along.
  if (flat.lengthSquared() < 1e-8f) return;
  // At speed 5 and a frame of 0.02 s the turn covers 0.1 of the remaining angle, so it slows as it
  // closes in.
  transform.setRotation(slerp(transform.rotation(), Quat::lookRotation(flat), Time::deltaTime() * rotationSpeed));
}

void Chase::describe(TypeInfo<Chase>& t) {
  t.base<AIAction>();
  t.field("m_InitialScreamAudio", &Chase::m_InitialScreamAudio);
  t.field("m_ScreamingAudio", &Chase::m_ScreamingAudio);
  t.field("m_ScreamInterval", &Chase::m_ScreamInterval);
  t.field("m_NextScreamTime", &Chase::m_NextScreamTime);
}

SEA_REGISTER(Chase);

}  // namespace sea
