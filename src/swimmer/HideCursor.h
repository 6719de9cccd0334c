// Hides and locks the mouse pointer in the swimmer's demonstration scene;
// `toggleKey` flips visibility and lock together.
#pragma once

#include "platform/input.h"
#include "platform/script.h"

namespace sea {

class HideCursor : public Script {
 public:
  bool showCursor = false;
  bool lockCursor = false;
  KeyCode toggleKey = KeyCode::None;

  void onStart() override;
  void onFrame() override;
  static void describe(TypeInfo<HideCursor>& t);
};

}  // namespace sea
