// The kill count of a shark-hunting level, shown on screen against the
// target. The kill that meets the target opens the next destination and
// removes the current one 2 seconds later; every kill after that (the count
// is held at the target) also activates the delayed level completion. The
// sharks report each death by raising the static `Counter` and calling
// CountSharks(). Two further operations switch a group of chasing sharks on
// and off for scene bindings.
#pragma once

#include <vector>

#include "platform/script.h"
#include "platform/ui.h"

namespace sea {

class SharkCounter : public Script {
 public:
  // Sharks killed on this level; reset when a counter is created.
  static inline int Counter = 0;

  std::vector<Ref<SceneObject>> ChaseShark;
  int totalSharks = 0;
  Ref<Text> sharkCounterText;
  Ref<SceneObject> nextDestination;  // inactive until the target is met
  Ref<SceneObject> Destination;      // removed 2 s after the target is met
  Ref<SceneObject> LevelComplete;    // activated by a kill after the target
  bool SharksKilled = false;

  void onCreate() override;
  void onFrame() override;

  void CountSharks();
  void NextDestinationActivate();
  void DestroyPreviousDestination();
  void ChasingSharks();
  void ChasingSharksDeActivate();

  static void describe(TypeInfo<SharkCounter>& t);
};

}  // namespace sea
