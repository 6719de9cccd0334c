// Arrival at a destination.
#include "objectives/DestinationScript.h"

namespace sea {

// Finds the level controller and supplies the shared arrival steps. takeArrivingBody() has to run
// before holdBoat(), which works on the remembered body.
void DestinationScript::onStart() { mGameManager = findFirst<GameManager>(); }

void DestinationScript::showFireWorks() {
  DestinationCamra->setActive(true);
  carCamra->setActive(false);
}

void DestinationScript::stopTheTruck() { holdBoat(true); }

void DestinationScript::gameComplete() { mGameManager->levelComplete(); }

void DestinationScript::takeArrivingBody(Collider& arriving) { playerRigidbody = arriving.attachedRigidbody(); }

void DestinationScript::holdBoat(bool held) {
  // Read when the timed call runs, so a later arrival's body replaces the earlier one.
  if (Rigidbody* body = playerRigidbody.get()) {
    body->isKinematic = held;
    return;
  }
  logWarning(object().path() + ": the arrival has no rigid body, nothing to " + (held ? "stop" : "release"));
}

}  // namespace sea
