// The prompt under the crosshair: while the look rests on something to
// pick up or use, it says which key does what (m_Key before the thing's own
// text: "按E拾取 箭"); empty otherwise.
#pragma once

#include <string>

#include "kits/survival/PlayerEventHandler.h"
#include "platform/ui.h"

namespace sea {

class InteractionPrompt : public Script {
 public:
  Ref<PlayerEventHandler> m_Player;
  Ref<Text> m_Text;  // unset: the Text on this object
  std::string m_Key = "按E";

  void onCreate() override;
  void onFrame() override;
  static void describe(TypeInfo<InteractionPrompt>& t);
};

}  // namespace sea
