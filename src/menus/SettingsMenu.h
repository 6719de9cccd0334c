// The settings screen, opened from the start menu and the pause panel: the
// player's settings (menus/SettingsRows.h) on one screen over the game,
// worked with the mouse (the − / + and switch buttons, a binding's cell to
// rebind it), the keyboard (arrows or W A S D to move and change, Return to
// switch or rebind, Backspace to go back) or a gamepad (the left stick or
// the d-pad, A, B). A binding is changed by pressing the new key or button
// while its cell waits; Backspace leaves it as it was. Every change is
// applied and kept at once (platform/settings.h). The screen is made when
// it opens, under a canvas of its own drawn over every other, and goes
// when it closes, or with the scene.
#pragma once

#include <optional>
#include <vector>

#include "platform/script.h"
#include "platform/ui.h"

namespace sea {

class SettingsMenu : public Script {
 public:
  void open();
  void close();
  bool isOpen() const { return bool(screen_); }

  void onFrame() override;
  static void describe(TypeInfo<SettingsMenu>& t);

 private:
  // One line of the screen that the keyboard and gamepad move between: a
  // setting, a binding (two cells: keyboard and gamepad) or the bottom
  // buttons (two cells: restore defaults and back).
  struct Line {
    enum class Kind { Setting, Binding, Bottom } kind;
    size_t index = 0;  // into settingRows() or bindingRows()
    Ref<Image> highlight;
    Ref<Text> value;                         // Setting: its value
    std::vector<Ref<SceneObject>> cells;     // Binding, Bottom: the cells' buttons
    std::vector<Ref<Text>> cellTexts;
  };
  struct Capture {
    size_t line;
    bool gamepad;
    int64_t fromFrame;  // keys are taken from this frame on, not the press that began the wait
  };

  void build();
  void refresh();
  void navigate();
  void takeCapturedKey();
  // A step of the focused line: -1 / +1 (left / right), 0 to press it.
  void act(size_t line, size_t cell, int way);
  void stepSetting(size_t row, int way);
  void beginCapture(size_t line, bool gamepad);
  void restoreDefaults();

  Ref<SceneObject> screen_;
  std::vector<Line> lines_;
  size_t focus_ = 0, focusCell_ = 0;
  std::optional<Capture> capture_;
  int heldVertical_ = 0, heldHorizontal_ = 0;  // the stick's or the keys' way last frame, for single steps
  bool cursorWasVisible_ = true, cursorWasLocked_ = false;
};

}  // namespace sea
