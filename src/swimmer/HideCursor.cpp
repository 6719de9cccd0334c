// Pointer visibility and lock.
#include "swimmer/HideCursor.h"

namespace sea {

// Sets the pointer from the two flags again on each frame, so a change made elsewhere lasts until
// the next one.
void HideCursor::onStart() {
  Input::setCursorVisible(showCursor);
  Input::setCursorLocked(true);
}

void HideCursor::onFrame() {
  if (Input::keyDown(toggleKey)) {
    // Each flag flips by itself, so flags that start out different stay different.
    showCursor = !showCursor;
    lockCursor = !lockCursor;
  }
  Input::setCursorVisible(showCursor);
  Input::setCursorLocked(lockCursor);
}

void HideCursor::describe(TypeInfo<HideCursor>& t) {
  t.field("showCursor", &HideCursor::showCursor);
  t.field("lockCursor", &HideCursor::lockCursor);
  t.field("toggleKey", &HideCursor::toggleKey);
}

SEA_REGISTER(HideCursor);

}  // namespace sea
