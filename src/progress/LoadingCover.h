// The loading screen's look, kept over a level until it can be drawn: the
// level's cover shows the loading screen's title, text and bar until the
// level set-up has placed the boat at its start (and lifts the cover). Its
// bar goes on from where the loading screen left it (the scene's load done,
// its activation held until then) to full as the set-up's wait runs out.
#pragma once

#include "platform/script.h"
#include "platform/ui.h"

namespace sea {

class LoadingCover : public Script {
 public:
  Ref<Slider> loadingSlider;
  float fromValue = 0.9f;     // where the loading screen's bar stood when the level came in
  float setupSeconds = 0.2f;  // game seconds the set-up waits before it places the boat

  void onFrame() override;

  static void describe(TypeInfo<LoadingCover>& t);

 private:
  float waited_ = 0;
};

}  // namespace sea
