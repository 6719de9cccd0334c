// The visitor zone.
#include "objectives/VisitorManager.h"

namespace sea {

// The zone marks where the visitors swim; the player entering it changes nothing.
void VisitorManager::onTriggerEnter(Collider&) {}

void VisitorManager::describe(TypeInfo<VisitorManager>&) {}

SEA_REGISTER(VisitorManager);

}  // namespace sea
