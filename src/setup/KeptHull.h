// The hull a level is driven in: the vehicle set-up removes the hull not
// chosen at the end of the level's first frame, so until then the player
// holder's first child may be the one on its way out.
#pragma once

#include "platform/scene.h"

namespace sea {

// The holder's first child that is not being removed, or nullptr.
SceneObject* keptHull(const SceneObject& playerHolder);

}  // namespace sea
