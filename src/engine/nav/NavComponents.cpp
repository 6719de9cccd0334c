// NavMeshSource, NavMeshAgent and NavMesh as scripts see them: registered
// fields, and the calls that reach the current engine's navigation service.
#include "engine/core/Engine.h"
#include "engine/nav/AgentCrowd.h"
#include "engine/nav/Navigation.h"
#include "platform/nav.h"

namespace sea {

namespace {
// Passes the navigation calls of scripts on to the service of whichever engine is current at the
// moment of the call; no pointer to it is kept between calls. Mesh queries go straight to that
// service, while agent calls go to its crowd, which an agent joins when enabled and leaves when
// disabled. The agent's path and motion state is shown through inspect and not registered as
// fields.
Navigation& nav() { return Engine::current().nav(); }

const char* statusName(NavMeshPathStatus s) {
  switch (s) {
    case NavMeshPathStatus::Complete: return "complete";
    case NavMeshPathStatus::Partial: return "partial";
    case NavMeshPathStatus::Invalid: return "invalid";
  }
  // Reached only by a value outside the three enumerators, so the function still returns a word
  // then.
  return "invalid";
}
}  // namespace

bool NavMesh::samplePosition(Vec3 point, float maxDistance, NavMeshHit& hit) {
  return nav().samplePosition(point, maxDistance, hit);
}

bool NavMesh::calculatePath(Vec3 from, Vec3 to, NavMeshPath& path) { return nav().calculatePath(from, to, path); }

void NavMeshSource::describe(TypeInfo<NavMeshSource>& t) {
  t.field("center", &NavMeshSource::center);
  t.field("size", &NavMeshSource::size);
  t.field("triangles", &NavMeshSource::triangles);
  t.field("walkable", &NavMeshSource::walkable);
}

bool NavMeshAgent::setDestination(Vec3 target) { return nav().agents().setDestination(*this, target); }
void NavMeshAgent::resetPath() { nav().agents().resetPath(*this); }
bool NavMeshAgent::warp(Vec3 position) { return nav().agents().warp(*this, position); }
// Joining here and leaving in onDisable must stay paired, since the crowd is handed this very
// component.
void NavMeshAgent::onEnable() { nav().agents().attach(*this); }
void NavMeshAgent::onDisable() { nav().agents().detach(*this); }

void NavMeshAgent::inspect(Value& out) const {
  out.set("isOnNavMesh", isOnNavMesh());
  out.set("hasPath", hasPath_);
  out.set("pathPending", pathPending_);
  // Written as a word, so a reader of the output needs no enum numbers.
  out.set("pathStatus", statusName(pathStatus_));
  out.set("destination", FieldCodec<Vec3>::write(destination_));
  out.set("remainingDistance", remainingDistance_);
  out.set("velocity", FieldCodec<Vec3>::write(velocity_));
}

void NavMeshAgent::describe(TypeInfo<NavMeshAgent>& t) {
  // These are the tuning values; hasPath_, velocity_ and the other results stay out, so they
  // cannot be set as fields.
  t.field("speed", &NavMeshAgent::speed);
  t.field("acceleration", &NavMeshAgent::acceleration);
  t.field("angularSpeed", &NavMeshAgent::angularSpeed);
  t.field("stoppingDistance", &NavMeshAgent::stoppingDistance);
  t.field("radius", &NavMeshAgent::radius);
  t.field("height", &NavMeshAgent::height);
  t.field("baseOffset", &NavMeshAgent::baseOffset);
  t.field("updateRotation", &NavMeshAgent::updateRotation);
  t.field("isStopped", &NavMeshAgent::isStopped);
  t.op("setDestination", &NavMeshAgent::setDestination);
  t.op("resetPath", &NavMeshAgent::resetPath);
  t.op("warp", &NavMeshAgent::warp);
}

SEA_REGISTER(NavMeshSource);
SEA_REGISTER(NavMeshAgent);

}  // namespace sea
