// What a shark that dies in fire does with its death: it finds the level's
// shark counter when it is created, and at its death raises the kill count
// and lets the counter weigh it against the target.
#pragma once

#include "objectives/SharkCounter.h"

namespace sea {

// The first shark counter in the scene, or none.
Ref<SharkCounter> findSharkCounter();

// Raises SharkCounter::Counter by one, then has `counter` compare it with its
// target. A level without a counter keeps the count and nothing opens.
void countSharkKill(const Ref<SharkCounter>& counter);

}  // namespace sea
