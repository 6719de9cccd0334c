// Registration of the player's event hub.
#include "kits/survival/PlayerEventHandler.h"

namespace sea {

SEA_REGISTER(PlayerEventHandler);

}  // namespace sea
