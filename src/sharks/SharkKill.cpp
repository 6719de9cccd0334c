// The death of a hunted shark.
#include "sharks/SharkKill.h"

namespace sea {

Ref<SharkCounter> findSharkCounter() {
  Ref<SharkCounter> counter = findFirst<SharkCounter>();
  counter.setLabel("sharkCounterManager");
  return counter;
}

void countSharkKill(const Ref<SharkCounter>& counter) {
  SharkCounter::Counter += 1;
  if (counter) counter->CountSharks();
}

}  // namespace sea
