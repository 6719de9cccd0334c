// The circling pivot.
#include "sharks/SharkMoveAround.h"

namespace sea {

// Turns cube by x, y and z times speed and frame time: y 30 with speed 2 gives 60 degrees a
// second.
void SharkMoveAround::onFrame() { cube->transform().rotate(Vec3(x, y, z) * (Time::deltaTime() * speed), Space::Self); }

void SharkMoveAround::describe(TypeInfo<SharkMoveAround>& t) {
  t.field("speed", &SharkMoveAround::speed);
  t.field("cube", &SharkMoveAround::cube);
  t.field("x", &SharkMoveAround::x);
  t.field("y", &SharkMoveAround::y);
  t.field("z", &SharkMoveAround::z);
}

SEA_REGISTER(SharkMoveAround);

}  // namespace sea
