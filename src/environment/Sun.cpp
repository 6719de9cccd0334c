// The sun that travels with the camera.
#include "environment/Sun.h"

namespace sea {

void Sun::onStart() { initialOffset = transform().position() - relativeCamera->position(); }

void Sun::onFrame() { transform().setPosition(relativeCamera->position() + initialOffset); }

void Sun::describe(TypeInfo<Sun>& t) {
  t.field("relativeCamera", &Sun::relativeCamera);
  t.field("initialOffset", &Sun::initialOffset);
}

SEA_REGISTER(Sun);

}  // namespace sea
