// A cannibal group's reset: every cannibal under the container goes and a
// fresh one stands at each spawn point. Once before the first frame and
// again whenever the O key is pressed.
#pragma once

#include <vector>

#include "platform/script.h"

namespace sea {

class CannibalResetter : public Script {
 public:
  Ref<SceneObject> m_CannibalTemplate;
  std::vector<Ref<Transform>> m_SpawnPoints;
  Ref<Transform> m_Container;

  void onStart() override;
  void onFrame() override;
  void ResetCannibals();

  static void describe(TypeInfo<CannibalResetter>& t);
};

}  // namespace sea
