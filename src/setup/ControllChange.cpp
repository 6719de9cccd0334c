// Control-mode buttons.
#include "setup/ControllChange.h"

#include "setup/SteeringModes.h"

namespace sea {

// Both buttons hand over to the shared steering helpers, which write the boat kit's global
// switches; the panel keeps no state itself.
void ControllChange::useBTNnow() { steering::useButtons(); }

void ControllChange::useTiltNow() { steering::useTilt(); }

void ControllChange::describe(TypeInfo<ControllChange>& t) {
  t.op("useBTNnow", &ControllChange::useBTNnow);
  t.op("useTiltNow", &ControllChange::useTiltNow);
}

SEA_REGISTER(ControllChange);

}  // namespace sea
