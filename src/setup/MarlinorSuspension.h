// Keeps a boat part riding on a moving wheel part: every frame its local
// height is the wheel's local height + 0.32.
#pragma once

#include "platform/script.h"

namespace sea {

class MarlinorSuspension : public Script {
 public:
  Ref<SceneObject> wheel;
  float number = 0;  // the last computed height

  void onFrame() override {
    if (!wheel) return;
    number = wheel->transform().localPosition().y + 0.32f;
    const Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, number, p.z});
  }
  static void describe(TypeInfo<MarlinorSuspension>& t) {
    t.field("wheel", &MarlinorSuspension::wheel);
    t.field("number", &MarlinorSuspension::number);
  }
};

}  // namespace sea
