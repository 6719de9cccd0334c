// The straight swimmer.
#include "sharks/sharkMover.h"

namespace sea {

// Scales the step along the local forward axis by frame time, so speed holds at any frame rate.
void sharkMover::onFrame() { transform().translate(Vec3::forward() * (speed * Time::deltaTime()), Space::Self); }

void sharkMover::describe(TypeInfo<sharkMover>& t) { t.field("speed", &sharkMover::speed); }

SEA_REGISTER(sharkMover);

}  // namespace sea
