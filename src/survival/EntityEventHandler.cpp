// Registration of the entity hub.
#include "survival/EntityEventHandler.h"

namespace sea {

SEA_REGISTER(EntityEventHandler);

}  // namespace sea
