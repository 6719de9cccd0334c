// The failure cue: what a shark or a hunter does when it reaches the player.
// It starts the chosen vehicle's failure sequence (the first child of the
// active object tagged "LevelFailVideo") and removes the caller's object.
#pragma once

#include "platform/script.h"

namespace sea {

// Stores the active failure-sequence holder in `levelFailedVideo`, activates
// its first child and destroys `caller`'s object. Without an active holder,
// or with a holder that has no child, there is no sequence to start: a
// warning names the caller, and the caller is removed all the same.
// Once the level has been won (the boat reached its destination) or has
// ended, the cue does nothing at all: the stored result stands.
void runFailureCue(Script& caller, Ref<SceneObject>& levelFailedVideo);

}  // namespace sea
