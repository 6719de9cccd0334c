// Walking agents with a Detour crowd. Per frame: place agents that are not
// on the mesh yet (or that a script moved), pass on their settings and stop
// switches, step the crowd, then write positions and rotations back and
// read the path state scripts see. Near the end of its path an agent slows
// so that it can stop at its stopping distance; once within it, it brakes
// and holds still.
#include "engine/nav/AgentCrowd.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>

#include "engine/core/shell/Log.h"
#include "engine/nav/Navigation.h"

namespace sea {

namespace {

constexpr float kArrived = 0.01f;        // nearer than this to the end of its path is there
constexpr float kMovedSquared = 1e-6f;   // a script moved the object (by more than 1 mm)
constexpr float kMaxAgentRadius = 2.0f;  // wider agents walk, but notice each other late

// How agents look for a way round each other: Detour's weights, with
// velocities sampled on 7 directions by 2 rings and refined twice around
// the best (Detour refines five times: two fifths of the samples, and the
// hunters still step round each other).
constexpr dtObstacleAvoidanceParams kAvoidance{
    .velBias = 0.4f,
    .weightDesVel = 2.0f,
    .weightCurVel = 0.75f,
    .weightSide = 0.75f,
    .weightToi = 2.5f,
    .horizTime = 2.5f,
    .gridSize = 33,
    .adaptiveDivs = 7,
    .adaptiveRings = 2,
    .adaptiveDepth = 2,
};

Vec3 vec(const float* p) { return {p[0], p[1], p[2]}; }

dtCrowdAgentParams crowdParams(const NavMeshAgent& a) {
  dtCrowdAgentParams p{};
  p.radius = std::max(0.0f, a.radius);
  p.height = std::max(0.01f, a.height);
  p.maxAcceleration = std::max(0.0f, a.acceleration);
  p.maxSpeed = std::max(0.0f, a.speed);
  p.collisionQueryRange = p.radius * 12;
  p.pathOptimizationRange = p.radius * 30;
  p.separationWeight = 2;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  return p;
}

// Where the agent stands on the mesh, going by its object.
Vec3 footOf(const NavMeshAgent& a) { return a.transform().position() - Vec3::up() * a.baseOffset; }

// Length of the rest of the path: through the corners the crowd steers by,
// then straight on to the end if the corners do not reach it.
float alongCorners(const dtCrowdAgent& ag) {
  float d = 0;
  Vec3 p = vec(ag.npos);
  for (int i = 0; i < ag.ncorners; ++i) {
    Vec3 c = vec(&ag.cornerVerts[i * 3]);
    d += distance(p, c);
    p = c;
  }
  bool reachesEnd = ag.ncorners > 0 && (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END);
  if (!reachesEnd) d += distance(p, vec(ag.corridor.getTarget()));
  return d;
}

}  // namespace

void AgentCrowd::CrowdFree::operator()(dtCrowd* c) const { dtFreeCrowd(c); }

AgentCrowd::AgentCrowd(Log& log, Navigation& nav) : log_(log), nav_(nav) {}

AgentCrowd::~AgentCrowd() = default;

void AgentCrowd::useMesh(dtNavMesh* mesh) {
  for (NavMeshAgent* a : agents_) {
    forget(*a);
    a->crowdIndex_ = -1;
    a->warnedOffMesh_ = false;
  }
  crowd_.reset();
  if (!mesh) return;
  crowd_.reset(dtAllocCrowd());
  if (!crowd_ || !crowd_->init(kMaxAgents, kMaxAgentRadius, mesh)) {
    log_.write(LogLevel::Error, "navigation: the agents' crowd cannot be set up; agents stand still");
    crowd_.reset();
    return;
  }
  crowd_->setObstacleAvoidanceParams(0, &kAvoidance);
  for (NavMeshAgent* a : agents_) ensurePlaced(*a);
}

void AgentCrowd::attach(NavMeshAgent& agent) { agents_.push_back(&agent); }

void AgentCrowd::detach(NavMeshAgent& agent) {
  unplace(agent);
  forget(agent);
  agent.warnedOffMesh_ = false;
  agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
}

void AgentCrowd::forget(NavMeshAgent& a) {
  a.hasDestination_ = false;
  a.braking_ = false;
  a.stoppedApplied_ = false;
  a.hasPath_ = false;
  a.pathPending_ = false;
  a.pathStatus_ = NavMeshPathStatus::Invalid;
  a.remainingDistance_ = 0;
  a.velocity_ = {};
}

bool AgentCrowd::ensurePlaced(NavMeshAgent& a) {
  if (a.crowdIndex_ >= 0) return true;
  if (!crowd_) return false;
  Vec3 foot = footOf(a);
  // Tried here before and found no mesh: wait until the object moves.
  if (a.warnedOffMesh_ && (foot - a.lastWritten_).lengthSquared() <= kMovedSquared) return false;
  return place(a, foot);
}

bool AgentCrowd::place(NavMeshAgent& a, Vec3 foot) {
  a.lastWritten_ = foot;
  Vec3 onMesh;
  if (!nav_.nearestPoly(foot, kSnapHalfExtents, onMesh)) {
    if (!a.warnedOffMesh_)
      log_.write(LogLevel::Warning, a.Component::describe() + ": no navigation mesh near (" + std::to_string(foot.x) +
                                        ", " + std::to_string(foot.y) + ", " + std::to_string(foot.z) +
                                        "); the agent stands still");
    a.warnedOffMesh_ = true;
    return false;
  }
  dtCrowdAgentParams params = crowdParams(a);
  float at[3] = {onMesh.x, onMesh.y, onMesh.z};
  int index = crowd_->addAgent(at, &params);
  if (index < 0) {
    if (!a.warnedOffMesh_)
      log_.write(LogLevel::Error, a.Component::describe() + ": more than " + std::to_string(kMaxAgents) +
                                      " agents at once; this one stands still");
    a.warnedOffMesh_ = true;
    return false;
  }
  a.warnedOffMesh_ = false;
  a.crowdIndex_ = index;
  a.lastWritten_ = vec(crowd_->getAgent(index)->npos);
  a.transform().setPosition(a.lastWritten_ + Vec3::up() * a.baseOffset);
  return true;
}

void AgentCrowd::unplace(NavMeshAgent& a) {
  if (a.crowdIndex_ >= 0 && crowd_) crowd_->removeAgent(a.crowdIndex_);
  a.crowdIndex_ = -1;
  a.stoppedApplied_ = false;  // the crowd forgot the stop with the agent
}

void AgentCrowd::request(NavMeshAgent& a) {
  Vec3 onMesh;
  unsigned int ref = nav_.nearestPoly(a.destination_, kSnapHalfExtents, onMesh);
  float at[3] = {onMesh.x, onMesh.y, onMesh.z};
  a.pathEnd_ = a.destination_;
  a.pathPending_ = ref && crowd_->requestMoveTarget(a.crowdIndex_, ref, at);
}

void AgentCrowd::brake(NavMeshAgent& a) {
  const float still[3] = {0, 0, 0};
  crowd_->requestMoveVelocity(a.crowdIndex_, still);
}

bool AgentCrowd::setDestination(NavMeshAgent& a, Vec3 target) {
  if (!ensurePlaced(a)) return false;
  Vec3 onMesh;
  if (!nav_.nearestPoly(target, kSnapHalfExtents, onMesh)) return false;
  bool unchanged = a.hasDestination_ && (onMesh - a.destination_).lengthSquared() <= 1e-8f;
  a.destination_ = onMesh;
  a.hasDestination_ = true;
  if (unchanged) return true;
  // Holding still at the end and the new end is still within reach: stay.
  if (a.braking_ && distance(a.lastWritten_, onMesh) <= std::max(a.stoppingDistance, kArrived)) {
    a.pathEnd_ = onMesh;
    return true;
  }
  a.braking_ = false;
  a.hasPath_ = true;
  if (a.stoppedApplied_)
    a.pathEnd_ = onMesh;  // taken up when it goes on
  else
    request(a);
  return true;
}

void AgentCrowd::resetPath(NavMeshAgent& a) {
  if (a.crowdIndex_ >= 0) crowd_->resetMoveTarget(a.crowdIndex_);
  bool stopped = a.stoppedApplied_;
  forget(a);
  a.stoppedApplied_ = stopped;
}

bool AgentCrowd::warp(NavMeshAgent& a, Vec3 position) {
  Vec3 onMesh;
  if (!crowd_ || !nav_.nearestPoly(position, kSnapHalfExtents, onMesh)) return false;
  unplace(a);
  forget(a);
  return place(a, onMesh);
}

void AgentCrowd::update(float deltaTime) {
  // Detour walks every slot of the crowd even when no agent is in it.
  if (!crowd_ || deltaTime <= 0 || agents_.empty()) return;
  for (NavMeshAgent* a : agents_) {
    if (!ensurePlaced(*a)) continue;
    Vec3 foot = footOf(*a);
    if ((foot - a->lastWritten_).lengthSquared() > kMovedSquared) {
      // A script moved the object: the agent goes on from there.
      unplace(*a);
      if (!place(*a, foot)) continue;
      a->braking_ = false;
      if (a->hasDestination_ && !a->isStopped) request(*a);
    }
    dtCrowdAgentParams params = crowdParams(*a);
    // Near the end, no faster than lets it brake by its stopping distance
    // (with a little to spare, so that it gets there).
    if (a->hasPath_ && !a->pathPending_ && !a->braking_) {
      float room = std::max(0.0f, a->remainingDistance_ - a->stoppingDistance + kArrived);
      params.maxSpeed = std::min(params.maxSpeed, std::sqrt(2 * params.maxAcceleration * room));
    }
    // Round others only while the crowd's last step found another agent
    // within its query range: one with nobody near walks its path as it is.
    if (crowd_->getAgent(a->crowdIndex_)->nneis == 0) params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
    crowd_->updateAgentParameters(a->crowdIndex_, &params);
    if (a->isStopped && !a->stoppedApplied_) {
      brake(*a);
      a->stoppedApplied_ = true;
    } else if (!a->isStopped && a->stoppedApplied_) {
      a->stoppedApplied_ = false;
      if (a->hasDestination_ && !a->braking_) request(*a);
    }
  }
  crowd_->update(deltaTime, nullptr);
  for (NavMeshAgent* a : agents_)
    if (a->crowdIndex_ >= 0) readBack(*a, deltaTime);
}

void AgentCrowd::readBack(NavMeshAgent& a, float deltaTime) {
  const dtCrowdAgent& ag = *crowd_->getAgent(a.crowdIndex_);
  Transform& t = a.transform();
  a.lastWritten_ = vec(ag.npos);
  t.setPosition(a.lastWritten_ + Vec3::up() * a.baseOffset);
  a.velocity_ = vec(ag.vel);
  Vec3 heading{a.velocity_.x, 0, a.velocity_.z};
  if (a.updateRotation && heading.lengthSquared() > 1e-4f)
    t.setRotation(rotateTowards(t.rotation(), Quat::lookRotation(heading), a.angularSpeed * deltaTime));

  switch (ag.targetState) {
    case DT_CROWDAGENT_TARGET_VALID:
      a.pathPending_ = false;
      a.hasPath_ = true;
      a.pathStatus_ =
          ag.corridor.getLastPoly() == ag.targetRef ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
      a.pathEnd_ = vec(ag.corridor.getTarget());
      a.remainingDistance_ = alongCorners(ag);
      if (!a.braking_ && a.remainingDistance_ <= std::max(a.stoppingDistance, kArrived)) {
        brake(a);
        a.braking_ = true;
      }
      break;
    case DT_CROWDAGENT_TARGET_REQUESTING:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
      a.pathPending_ = true;
      a.remainingDistance_ = alongCorners(ag);
      break;
    case DT_CROWDAGENT_TARGET_FAILED:
      a.pathPending_ = false;
      a.hasPath_ = false;
      a.pathStatus_ = NavMeshPathStatus::Invalid;
      a.remainingDistance_ = 0;
      break;
    case DT_CROWDAGENT_TARGET_VELOCITY:  // braking at the end, or stopped by a script
      if (a.hasDestination_) a.remainingDistance_ = distance(a.lastWritten_, a.pathEnd_);
      break;
    default: break;
  }
  if (a.remainingDistance_ < kArrived) a.remainingDistance_ = 0;
}

}  // namespace sea
