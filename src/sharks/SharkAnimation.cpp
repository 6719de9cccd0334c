// The shark's animation parameters.
#include "sharks/SharkAnimation.h"

namespace sea {

// A resting shark clears all three bools, while showSharkDead leaves isAttacking as it was and
// changes the other two.
void showSharkIdle(Animator& animator) {
  animator.setBool("isAttacking", false);
  animator.setBool("isSwiming", false);
  animator.setBool("isDead", false);
}

void showSharkDead(Animator& animator) {
  animator.setBool("isSwiming", false);
  animator.setBool("isDead", true);
}

}  // namespace sea
