// The final destination.
#include "objectives/DestinationManager.h"

namespace sea {

namespace {
// Ends a level on arrival by two routes. Entering the trigger shows the destination camera and
// remembers the arriving body, then timed calls stop it and complete the level. A solid collision
// goes straight to levelComplete().
constexpr float kStopAfter = 1;      // game seconds after arrival
constexpr float kCompleteAfter = 7;  // game seconds after arrival
}  // namespace

void DestinationManager::onCreate() {
  DestinationCamra->setActive(false);
  openWithTheLevel();
}

void DestinationManager::onTriggerEnter(Collider& other) {
  if (!carriesTag(other.object()) || arrived_) return;
  // Caught on the way (the failure sequence has begun) or out of time: no win to celebrate.
  if (mGameManager && !mGameManager->claimWin()) return;
  arrived_ = true;
  showFireWorks();
  takeArrivingBody(other);
  callLater("stopTheTruck", kStopAfter);
  callLater("gameComplete", kCompleteAfter);
}

void DestinationManager::onCollisionEnter(const Collision& c) {
  if (carriesTag(c.object())) mGameManager->levelComplete();
}

void DestinationManager::describe(TypeInfo<DestinationManager>& t) {
  describeArrivalFields(t);
  t.field("Tag", &DestinationManager::Tag);
  t.field("objectiveMenu", &DestinationManager::objectiveMenu);
  describeArrivalOps(t);
}

SEA_REGISTER(DestinationManager);

}  // namespace sea
