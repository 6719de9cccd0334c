// The animation parameters every shark's animator has: the bools
// "isAttacking", "isSwiming" and "isDead".
#pragma once

#include "platform/anim.h"

namespace sea {

// The shark at rest: not attacking, not swimming, not dead.
void showSharkIdle(Animator& animator);
// The shark killed: it stops swimming and plays its death.
void showSharkDead(Animator& animator);

}  // namespace sea
