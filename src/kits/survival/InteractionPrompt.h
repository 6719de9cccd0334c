// The prompt under the crosshair: while the look rests on something to
// pick up or use, it says which key does what ("按E拾取 箭": m_Format with
// {0} the thing's own text); empty otherwise.
#pragma once

#include <string>

#include "kits/survival/PlayerEventHandler.h"
#include "platform/ui.h"

namespace sea {

class InteractionPrompt : public Script {
 public:
  Ref<PlayerEventHandler> m_Player;
  Ref<Text> m_Text;  // unset: the Text on this object
  std::string m_Format = "按E{0}";

  void onCreate() override;
  void onFrame() override;
  static void describe(TypeInfo<InteractionPrompt>& t);
};

}  // namespace sea
