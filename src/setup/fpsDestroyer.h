// Switches the first-person player off before the scene's first frame.
#pragma once

#include "platform/script.h"

namespace sea {

class fpsDestroyer : public Script {
 public:
  Ref<SceneObject> fPerson;

  void onStart() override {
    if (fPerson) fPerson->setActive(false);
  }
  static void describe(TypeInfo<fpsDestroyer>& t) { t.field("fPerson", &fpsDestroyer::fPerson); }
};

}  // namespace sea
