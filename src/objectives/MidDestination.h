// An intermediate stop: a trigger volume on the way to the destination. A
// tagged arrival switches to the destination camera, clears every shark at
// once, holds the boat still from second 1 to second 3, then gives the boat
// camera back, opens the next destination and removes the stop 5 seconds
// after that. It never completes the level by itself.
#pragma once

#include <vector>

#include "objectives/DestinationScript.h"

namespace sea {

class MidDestination : public DestinationScript {
 public:
  Ref<SceneObject> Destination;      // destroyed 5 s after the boat is released
  Ref<SceneObject> nextDestination;  // inactive until the boat is released
  std::vector<Ref<SceneObject>> Enemies;

  void onCreate() override;
  void onTriggerEnter(Collider& other) override;

  // Destroys every object tagged "Sharks".
  void DestroyEnemies();
  // Releases the boat and opens the next destination.
  void moveTheTruck();
  void DestroyDestination();

  static void describe(TypeInfo<MidDestination>& t);
};

}  // namespace sea
