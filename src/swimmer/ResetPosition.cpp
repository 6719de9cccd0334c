// Position reset on a key.
#include "swimmer/ResetPosition.h"

namespace sea {

// Jumps the object back to a stored position on a key press; with useInitialPosition set, the
// starting position replaces the one entered in the settings.
void ResetPosition::onStart() {
  if (useInitialPosition) resetPosition = transform().position();
}

void ResetPosition::onFrame() {
  if (Input::keyDown(resetKey)) transform().setPosition(resetPosition);
}

void ResetPosition::describe(TypeInfo<ResetPosition>& t) {
  t.field("resetKey", &ResetPosition::resetKey);
  t.field("useInitialPosition", &ResetPosition::useInitialPosition);
  t.field("resetPosition", &ResetPosition::resetPosition);
}

SEA_REGISTER(ResetPosition);

}  // namespace sea
