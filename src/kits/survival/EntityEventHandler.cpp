// Registration of the entity hub.
#include "kits/survival/EntityEventHandler.h"

namespace sea {

SEA_REGISTER(EntityEventHandler);

}  // namespace sea
