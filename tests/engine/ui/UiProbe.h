// Scripts for the UI tests: one that UI bindings call and that keeps what
// it was given, and one that draws immediate-mode items.
#pragma once

#include <string>
#include <vector>

#include "platform/script.h"
#include "platform/ui.h"

namespace sea {

// Keeps every call a binding or listener made, in order ("play", "level 3").
class UiProbe : public Script {
 public:
  std::vector<std::string> calls;
  void note(std::string what) { calls.push_back(std::move(what)); }
  void level(float value) { calls.push_back("level " + std::to_string(value)); }
  void count(int value) { calls.push_back("count " + std::to_string(value)); }
  void ping() { calls.push_back("ping"); }
  static void describe(TypeInfo<UiProbe>& t);
};

// Draws `text` as a label at `where` in every gui phase (and a button at
// `buttonAt`, counting its clicks); with `drawInFrame` it also tries to
// draw from onFrame, which the engine refuses.
class GuiProbe : public Script {
 public:
  std::string text = "hint";
  Vec4 where{10, 20, 300, 100};  // x, y, width, height
  Vec4 buttonAt{0, 0, 0, 0};     // no button while empty
  bool drawInFrame = false;
  int clicks = 0;
  void onFrame() override;
  void onGui() override;
  static void describe(TypeInfo<GuiProbe>& t);
};

}  // namespace sea
