// Labels that follow objects on screen.
#include "swimmer/LabelTransform.h"

#include "platform/gui.h"

namespace sea {

// Finds the camera once at the start, then projects the object's position, shifted by offsetWorld,
// on each GUI pass and draws the text there.
void LabelTransform::onStart() {
  if (relativeCamera) camera_ = relativeCamera->object().getComponent<Camera>();
}

void LabelTransform::onGui() {
  const Vec2 screen = Camera::screenSize();
  const Vec3 v = camera_->worldToViewportPoint(transform().position() + offsetWorld, screen);
  // A point behind the camera would land mirrored on the screen.
  if (!(v.z > 0)) return;
  Gui::label({offsetScreen.x + v.x * screen.x, offsetScreen.y + (1 - v.y) * screen.y, 300, 100}, text);
}

void LabelTransform::describe(TypeInfo<LabelTransform>& t) {
  t.field("relativeCamera", &LabelTransform::relativeCamera);
  t.field("offsetWorld", &LabelTransform::offsetWorld);
  t.field("offsetScreen", &LabelTransform::offsetScreen);
  t.field("text", &LabelTransform::text);
}

SEA_REGISTER(LabelTransform);

}  // namespace sea
