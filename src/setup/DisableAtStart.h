// Switches a list of objects off before the scene's first frame, in order.
#pragma once

#include <vector>

#include "platform/script.h"

namespace sea {

class DisableAtStart : public Script {
 public:
  std::vector<Ref<SceneObject>> m_Objects;

  void onStart() override {
    for (auto& o : m_Objects)
      if (o) o->setActive(false);
  }
  static void describe(TypeInfo<DisableAtStart>& t) { t.field("m_Objects", &DisableAtStart::m_Objects); }
};

}  // namespace sea
