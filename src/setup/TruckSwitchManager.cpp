// Vehicle set-up.
#include "setup/TruckSwitchManager.h"

namespace sea {

void TruckSwitchManager::describe(TypeInfo<TruckSwitchManager>& t) {
  t.global("SELECTED_TRUCK", &TruckSwitchManager::SELECTED_TRUCK);
}

SEA_REGISTER(TruckSwitchManager);

}  // namespace sea
