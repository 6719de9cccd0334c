// A key for an on-screen button: when the named input button goes down, the
// Button on this object is pressed as a click on it would (not while it is
// hidden or not interactable). So a person playing with the pointer locked
// (on foot) still reaches it: B for 回船. A press in the frame the button
// came up is not taken, so one key press never presses two buttons that
// take turns (上岸 gives way to 回船).
#pragma once

#include <string>

#include "platform/script.h"

namespace sea {

class ButtonShortcut : public Script {
 public:
  std::string m_Button;  // the input button ("Board")

  void onEnable() override;
  void onFrame() override;
  static void describe(TypeInfo<ButtonShortcut>& t);

 private:
  int64_t shownAt_ = -1;  // the frame it came up
};

}  // namespace sea
