// The height pin.
#include "sharks/ChasingSharkPosition.h"

namespace sea {

// Each frame overwrites only the world y with posy, so movement made by other scripts keeps its x
// and z.
void ChasingSharkPosition::onFrame() {
  Vec3 p = transform().position();
  p.y = posy;
  transform().setPosition(p);
}

void ChasingSharkPosition::describe(TypeInfo<ChasingSharkPosition>& t) { t.field("posy", &ChasingSharkPosition::posy); }

SEA_REGISTER(ChasingSharkPosition);

}  // namespace sea
