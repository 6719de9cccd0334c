// The shark wake-up trigger.
#include "objectives/destinationOneLevel1.h"

namespace sea {

// describe registers AwakeShark so scene data can set it; a tagged collider then activates that
// object before the trigger destroys its own.
void destinationOneLevel1::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Player")) return;
  AwakeShark->setActive(true);
  destroy(object());
}

void destinationOneLevel1::describe(TypeInfo<destinationOneLevel1>& t) {
  t.field("AwakeShark", &destinationOneLevel1::AwakeShark);
}

SEA_REGISTER(destinationOneLevel1);

}  // namespace sea
