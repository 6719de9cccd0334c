// The hull a level is driven in.
#include "setup/KeptHull.h"

namespace sea {

SceneObject* keptHull(const SceneObject& playerHolder) {
  for (size_t i = 0; i < playerHolder.childCount(); ++i)
    if (SceneObject* candidate = playerHolder.child(i); !candidate->isDestroying()) return candidate;
  return nullptr;
}

}  // namespace sea
