// The intermediate stop.
#include "objectives/MidDestination.h"

namespace sea {

namespace {
// Pauses the boat at a stop and then opens the way onward. onTriggerEnter() switches the camera,
// remembers the body, clears the sharks and schedules the rest; moveTheTruck() undoes the hold and
// schedules the removal of the stop.
constexpr float kStopAfter = 1;        // game seconds after arrival
constexpr float kReleaseAfter = 3;     // game seconds after arrival
constexpr float kRemoveStopAfter = 5;  // game seconds after release
}  // namespace

void MidDestination::onCreate() {
  // Stays closed until moveTheTruck() runs.
  nextDestination->setActive(false);
  DestinationCamra->setActive(false);
  openWithTheLevel();
}

void MidDestination::onTriggerEnter(Collider& other) {
  if (!carriesTag(other.object())) return;
  log("inside the triggerEnter" + other.object().name());
  showFireWorks();
  takeArrivingBody(other);
  callLater("stopTheTruck", kStopAfter);
  DestroyEnemies();
  // Counted from arrival like the stop: held at second 1, released at 3, and the stop removed at 3
  // + 5 = 8.
  callLater("moveTheTruck", kReleaseAfter);
}

void MidDestination::DestroyEnemies() {
  // Drops references left by an earlier arrival, so that only sharks found now are destroyed.
  Enemies.clear();
  for (SceneObject* shark : findAllWithTag("Sharks")) Enemies.emplace_back(shark);
  // Destroys in a second pass, after the search results have all been collected.
  for (auto& shark : Enemies) destroy(*shark);
}

void MidDestination::moveTheTruck() {
  holdBoat(false);
  DestinationCamra->setActive(false);
  carCamra->setActive(true);
  nextDestination->setActive(true);
  callLater("DestroyDestination", kRemoveStopAfter);
}

void MidDestination::DestroyDestination() { destroy(*Destination); }

void MidDestination::describe(TypeInfo<MidDestination>& t) {
  describeArrivalFields(t);
  t.field("Destination", &MidDestination::Destination);
  t.field("nextDestination", &MidDestination::nextDestination);
  t.field("Tag", &MidDestination::Tag);
  t.field("objectiveMenu", &MidDestination::objectiveMenu);
  t.field("Enemies", &MidDestination::Enemies);
  describeArrivalOps(t);
  t.op("DestroyEnemies", &MidDestination::DestroyEnemies);
  t.op("moveTheTruck", &MidDestination::moveTheTruck);
  t.op("DestroyDestination", &MidDestination::DestroyDestination);
}

SEA_REGISTER(MidDestination);

}  // namespace sea
