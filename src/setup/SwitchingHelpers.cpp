// Registration of the small start-of-scene and suspension scripts.
#include "setup/DisableAtStart.h"
#include "setup/MarlinorSuspension.h"
#include "setup/fpsDestroyer.h"

namespace sea {

SEA_REGISTER(fpsDestroyer);
SEA_REGISTER(DisableAtStart);
SEA_REGISTER(MarlinorSuspension);

}  // namespace sea
