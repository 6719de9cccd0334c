// A line of the HUD that says something for a few seconds: why a craft was
// refused, that the inventory is full, that there is no land to go ashore
// on. `HudMessage::Show` writes on the first one shown now (each canvas in
// use has its own) and logs the text too, so nothing said is lost when no
// line is shown.
#pragma once

#include <string>

#include "platform/script.h"
#include "platform/ui.h"

namespace sea {

class HudMessage : public Script {
 public:
  Ref<Text> m_Text;      // unset: the Text on this object
  float m_Duration = 3;  // seconds of real time it stays

  static void Show(const std::string& text);
  void Say(const std::string& text);
  void onCreate() override;
  void onFrame() override;
  static void describe(TypeInfo<HudMessage>& t);

 private:
  float shownFor_ = 0;
};

}  // namespace sea
