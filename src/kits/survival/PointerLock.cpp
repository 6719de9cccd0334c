// Holding the pointer for the first-person view (see PointerLock.h).
#include "kits/survival/PointerLock.h"

#include "platform/input.h"

namespace sea {

// Gives the mouse to the view unless a listed object is active in the hierarchy, and holds or
// releases the cursor lock to match on every frame. Empty references are skipped, so an empty list
// leaves the view in control.
bool PointerLock::ViewTakesInput() const {
  for (const Ref<SceneObject>& o : m_FreeWhileShown)
    if (o && o->activeInHierarchy()) return false;
  return true;
}

void PointerLock::onFrame() {
  if (ViewTakesInput()) Input::holdCursorLock(*this);
  else Input::releaseCursorLock(*this);
}

bool viewTakesInput(const Component& c) {
  const auto* lock = c.object().getComponentInParent<PointerLock>();
  return !lock || lock->ViewTakesInput();
}

void PointerLock::describe(TypeInfo<PointerLock>& t) { t.field("m_FreeWhileShown", &PointerLock::m_FreeWhileShown); }

SEA_REGISTER(PointerLock);

}  // namespace sea
