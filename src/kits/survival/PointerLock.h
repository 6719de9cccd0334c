// The mouse as the first-person view: while its object plays, the pointer
// is locked and hidden (relative motion turns the view without end, a left
// press is a shot or a swing), except while one of m_FreeWhileShown is shown
// (the inventory, the crafting window, a panel with buttons): then the
// pointer is free for them, and the view and the hands take no input.
// The window frees the pointer while the game is paused and this locks it
// again on return.
#pragma once

#include <vector>

#include "platform/script.h"

namespace sea {

class PointerLock : public Script {
 public:
  std::vector<Ref<SceneObject>> m_FreeWhileShown;

  void onEnable() override { onFrame(); }
  void onFrame() override;
  // No window or panel wants the pointer: the view and the hands take the mouse.
  bool ViewTakesInput() const;
  static void describe(TypeInfo<PointerLock>& t);
};

// Whether the view and the hands of the player that `c` belongs to take
// input now: true without a PointerLock on the player.
bool viewTakesInput(const Component& c);

}  // namespace sea
