// The shark counter.
#include "objectives/SharkCounter.h"

#include <string>

namespace sea {

namespace {
// Turns a shared kill count into progress through the level. Callers raise Counter and then call
// CountSharks(), which acts once the target is reached; onFrame() shows the count independently of
// that.
constexpr float kRemoveDestinationAfter = 2;  // game seconds
}  // namespace

void SharkCounter::onCreate() {
  // The counter is static and outlives any one instance, so without this reset a new level would
  // start with the previous kills.
  Counter = 0;
  Destination->setActive(true);
  nextDestination->setActive(false);
}

void SharkCounter::onFrame() {
  sharkCounterText->text = "鲨鱼: " + std::to_string(Counter) + "/" + std::to_string(totalSharks);
}

void SharkCounter::CountSharks() {
  if (Counter == totalSharks) {
    NextDestinationActivate();
  } else if (Counter > totalSharks) {
    // With a target of 10, the 11th kill makes this 11; it is set back to 10 and the next
    // destination step runs again.
    Counter = totalSharks;  // the display never shows more kills than the target
    NextDestinationActivate();
  }
}

void SharkCounter::NextDestinationActivate() {
  nextDestination->setActive(true);
  // SharksKilled records that this method has run before. Starting from false, the first call
  // skips the block and the second activates LevelComplete; the flag ends up true either way.
  if (SharksKilled) {
    LevelComplete->setActive(true);
    SharksKilled = false;
  }
  SharksKilled = true;
  // Each repeat schedules another removal, which is why DestroyPreviousDestination() checks that
  // the destination still exists.
  callLater("DestroyPreviousDestination", kRemoveDestinationAfter);
}

void SharkCounter::DestroyPreviousDestination() {
  nextDestination->setActive(true);
  // After a repeat the current destination is already gone.
  if (Destination) destroy(*Destination);
}

void SharkCounter::ChasingSharks() {
  for (auto& shark : ChaseShark) shark->setActive(true);
}

void SharkCounter::ChasingSharksDeActivate() {
  for (auto& shark : ChaseShark) shark->setActive(false);
}

void SharkCounter::describe(TypeInfo<SharkCounter>& t) {
  t.field("ChaseShark", &SharkCounter::ChaseShark);
  t.field("totalSharks", &SharkCounter::totalSharks);
  t.field("sharkCounterText", &SharkCounter::sharkCounterText);
  t.field("nextDestination", &SharkCounter::nextDestination);
  t.field("Destination", &SharkCounter::Destination);
  t.field("LevelComplete", &SharkCounter::LevelComplete);
  t.field("SharksKilled", &SharkCounter::SharksKilled);
  t.op("CountSharks", &SharkCounter::CountSharks);
  t.op("NextDestinationActivate", &SharkCounter::NextDestinationActivate);
  t.op("DestroyPreviousDestination", &SharkCounter::DestroyPreviousDestination);
  t.op("ChasingSharks", &SharkCounter::ChasingSharks);
  t.op("ChasingSharksDeActivate", &SharkCounter::ChasingSharksDeActivate);
  t.global("Counter", &SharkCounter::Counter);
}

SEA_REGISTER(SharkCounter);

}  // namespace sea
