// Scene reset on a key.
#include "swimmer/ResetLevel.h"

namespace sea {

void ResetLevel::onFrame() {
  if (Input::keyDown(resetKey)) loadScene(0);
}

void ResetLevel::describe(TypeInfo<ResetLevel>& t) { t.field("resetKey", &ResetLevel::resetKey); }

SEA_REGISTER(ResetLevel);

}  // namespace sea
