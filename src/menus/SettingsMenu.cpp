// The settings screen: made in code from its rows, moved through with keys
// and the gamepad, pressed with the mouse.
#include "menus/SettingsMenu.h"

#include <algorithm>
#include <functional>

#include "menus/SettingsRows.h"
#include "platform/input.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/time.h"

namespace sea {

namespace {

// Builds the settings screen as a tree of objects, with a list of lines beside it that focus,
// input and redraw all index. While it is open, each frame either waits for a key to bind or moves
// the focus, then refresh writes the current settings into the texts. Clicks and key steps both go
// through act, which hands changes to Settings::change, so the screen keeps no copy of the
// settings. The row tables decide what is listed and how a value steps.
constexpr int kScreenSortOrder = 1000;  // over every canvas of the game
constexpr Color kPanel{0.02f, 0.12f, 0.25f, 0.96f};
constexpr Color kButton{0.1f, 0.45f, 0.75f, 1};
constexpr Color kFocusedButton{0.25f, 0.65f, 0.95f, 1};
constexpr Color kFocusedLine{1, 1, 1, 0.14f};
constexpr Color kPlainLine{0, 0, 0, 0};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGold{1, 0.85f, 0.3f, 1};

// Canvas units of the 1280×720 layout, from the panel's top-left corner.
constexpr float kPanelWidth = 1200, kPanelHeight = 680;
constexpr float kSettingTop = 90, kSettingStep = 56, kSettingHeight = 50;
constexpr float kBindingLeft = 620, kBindingTop = 160, kBindingStep = 36, kBindingHeight = 34;
constexpr float kLineWidth = 560;

// Dead zone of the stick for moving between lines.
constexpr float kStickStep = 0.5f;
constexpr int kDpadUp = 11, kDpadDown = 12, kDpadLeft = 13, kDpadRight = 14;  // gamepad buttons
constexpr int kGamepadB = 1;

// Counts up from JoystickButton0, so it relies on the gamepad key codes being consecutive.
KeyCode gamepadButton(int n) { return KeyCode(int(KeyCode::JoystickButton0) + n); }

// Both anchors start on one point, so `size` is the object's plain size; a caller that wants it
// stretched moves the anchors apart afterwards. The layer comes from the parent, so the root's
// layer must be set before its children are made.
SceneObject& placed(const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  SceneObject& o = createObject(name, &parent);
  o.setLayer(parent.layer());
  auto& layout = o.addComponent<RectLayout>();
  layout.anchorMin = layout.anchorMax = anchor;
  layout.pivot = pivot;
  layout.anchoredPosition = position;
  layout.sizeDelta = size;
  return o;
}

// An object at (x, y) from its parent's top-left corner.
SceneObject& fromTopLeft(const std::string& name, SceneObject& parent, float x, float y, Vec2 size) {
  // Callers count y downwards while the layout counts it upwards, hence the minus: y = 90 is
  // stored as -90.
  return placed(name, parent, {0, 1}, {0, 1}, {x, -y}, size);
}

// The text takes no raycasts, so a click on a label reaches the button under it.
Text& addText(SceneObject& o, const std::string& words, int fontSize, TextAlignment alignment, Color color = kWhite) {
  auto& t = o.addComponent<Text>();
  t.text = words;
  t.fontSize = fontSize;
  t.alignment = alignment;
  t.color = color;
  t.raycastTarget = false;
  return t;
}

Image& addImage(SceneObject& o, Color color, const std::string& sprite = "") {
  auto& image = o.addComponent<Image>();
  image.color = color;
  image.sprite = sprite;
  return image;
}

// A button with a label that fills it; `pressed` runs on a click.
SceneObject& addButton(SceneObject& o, const std::string& label, int fontSize, std::function<void()> pressed,
                       Ref<Text>* labelText = nullptr) {
  // refresh looks this image up again on a cell's button to colour the focused one.
  addImage(o, kButton, "button");
  o.addComponent<Button>().addListener(std::move(pressed));
  SceneObject& labelObject = placed("Label", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // With the anchors on the parent's opposite corners, the size of 0 given above means exactly as
  // large as the button.
  auto* layout = labelObject.getComponent<RectLayout>();
  layout->anchorMin = {0, 0};
  layout->anchorMax = {1, 1};
  Text& t = addText(labelObject, label, fontSize, TextAlignment::MiddleCenter);
  if (labelText) *labelText = t;
  return o;
}

}  // namespace

void SettingsMenu::open() {
  // A second open would build another screen and save the cursor state this menu has set, losing
  // the one that close must give back.
  if (isOpen()) return;
  cursorWasVisible_ = Input::cursorVisible();
  cursorWasLocked_ = Input::cursorLocked();
  Input::setCursorLocked(false);
  Input::setCursorVisible(true);
  build();
  // build leaves the values and binding cells blank; refresh fills them before the first frame is
  // handled.
  focus_ = focusCell_ = 0;
  capture_.reset();
  refresh();
}

void SettingsMenu::close() {
  if (!isOpen()) return;
  destroy(*screen_);
  screen_ = nullptr;
  // The lines refer to objects of the destroyed screen, so they go with it.
  lines_.clear();
  capture_.reset();
  Input::setCursorVisible(cursorWasVisible_);
  Input::setCursorLocked(cursorWasLocked_);
}

void SettingsMenu::build() {
  SceneObject& root = createObject("SettingsScreen");
  root.setLayer(5);
  auto& canvas = root.addComponent<Canvas>();
  canvas.sortOrder = kScreenSortOrder;
  canvas.scaleMode = ScaleMode::ScaleWithScreenSize;
  canvas.referenceResolution = {1280, 720};
  canvas.matchWidthOrHeight = 0.5f;
  // From here on isOpen() is true.
  screen_ = root;

  // The backdrop takes every click that misses the panel's buttons.
  SceneObject& backdrop = placed("Backdrop", root, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The lower anchor stays at (0, 0), so with size 0 the backdrop spans the whole canvas.
  backdrop.getComponent<RectLayout>()->anchorMax = {1, 1};
  addImage(backdrop, {0, 0.02f, 0.06f, 0.7f});
  SceneObject& panel = placed("Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kPanelWidth, kPanelHeight});
  addImage(panel, kPanel, "panel");
  addText(placed("Title", panel, {0.5f, 1}, {0.5f, 1}, {0, -16}, {600, 60}), "设置", 40, TextAlignment::MiddleCenter,
          kGold);

  // The order is settings, bindings, bottom buttons. The buttons' callbacks keep positions in this
  // list, so it must not be reordered while the screen is open.
  lines_.clear();
  const auto& settings = settingRows();
  for (size_t i = 0; i < settings.size(); ++i) {
    const SettingRow& row = settings[i];
    // Taken before the line is added, so it is the position the line will have; the callbacks copy
    // it.
    size_t line = lines_.size();
    // Nine rows fit: the last begins at 90 + 8 × 56 = 538 and ends at 588, and the bottom buttons
    // begin at 680 - 20 - 56 = 604. A tenth row would end at 644 and run into them.
    SceneObject& o = fromTopLeft("Setting" + std::to_string(i + 1), panel, 30, kSettingTop + float(i) * kSettingStep,
                                 {kLineWidth, kSettingHeight});
    Line made{Line::Kind::Setting, i, addImage(o, kPlainLine), nullptr, {}, {}};
    addText(fromTopLeft("Label", o, 12, 0, {230, kSettingHeight}), row.label, 24, TextAlignment::MiddleLeft);
    if (row.switches) {
      SceneObject& button = fromTopLeft("Switch", o, 250, 3, {294, 44});
      // The switch shows its value as its own label, so `made.value` refers to that label.
      addButton(button, "", 24, [this, line] { focus_ = line; act(line, 0, 0); }, &made.value);
    } else {
      // The focus moves to the clicked line first, so keys carry on from where the mouse was.
      addButton(fromTopLeft("Less", o, 250, 3, {56, 44}), "−", 28, [this, line] { focus_ = line; act(line, 0, -1); });
      made.value = addText(fromTopLeft("Value", o, 312, 0, {170, kSettingHeight}), "", 24, TextAlignment::MiddleCenter);
      addButton(fromTopLeft("More", o, 488, 3, {56, 44}), "+", 28, [this, line] { focus_ = line; act(line, 0, 1); });
    }
    lines_.push_back(std::move(made));
  }

  addText(fromTopLeft("Bindings", panel, kBindingLeft, 84, {kLineWidth, 40}), "按键设置", 26, TextAlignment::MiddleLeft,
          kGold);
  addText(fromTopLeft("KeyboardColumn", panel, kBindingLeft + 250, 122, {150, 34}), "键盘", 20,
          TextAlignment::MiddleCenter, kGold);
  addText(fromTopLeft("GamepadColumn", panel, kBindingLeft + 410, 122, {150, 34}), "手柄", 20,
          TextAlignment::MiddleCenter, kGold);
  const auto& bindings = bindingRows();
  for (size_t i = 0; i < bindings.size(); ++i) {
    size_t line = lines_.size();
    // Twelve rows end at 160 + 11 × 36 + 34 = 590, also just above the bottom buttons at 604.
    SceneObject& o = fromTopLeft("Binding" + std::to_string(i + 1), panel, kBindingLeft,
                                 kBindingTop + float(i) * kBindingStep, {kLineWidth, kBindingHeight});
    Line made{Line::Kind::Binding, i, addImage(o, kPlainLine), nullptr, {}, {}};
    addText(fromTopLeft("Label", o, 12, 0, {230, kBindingHeight}), bindings[i].label, 20, TextAlignment::MiddleLeft);
    for (size_t cell = 0; cell < 2; ++cell) {
      Ref<Text> label;
      // Cell 0 is the keyboard and cell 1 the gamepad; their offsets 250 and 410 match the column
      // headings above.
      SceneObject& button = fromTopLeft(cell == 0 ? "Keyboard" : "Gamepad", o, 250 + 160 * float(cell), 2, {150, 30});
      addButton(button, "", 18, [this, line, cell] { focus_ = line; focusCell_ = cell; act(line, cell, 0); }, &label);
      made.cells.push_back(button);
      made.cellTexts.push_back(label);
    }
    lines_.push_back(std::move(made));
  }

  size_t bottom = lines_.size();
  // This line has no highlight image, which refresh allows for; only its buttons show the focus.
  Line last{Line::Kind::Bottom, 0, nullptr, nullptr, {}, {}};
  const char* labels[] = {"恢复默认", "返回"};
  for (size_t cell = 0; cell < 2; ++cell) {
    Ref<Text> label;
    SceneObject& button = placed(cell == 0 ? "Defaults" : "Back", panel, {0.5f, 0}, {0.5f, 0},
                                 {cell == 0 ? -150.0f : 150.0f, 20}, {260, 56});
    addButton(button, labels[cell], 26, [this, bottom, cell] { focus_ = bottom; focusCell_ = cell; act(bottom, cell, 0); },
              &label);
    last.cells.push_back(button);
    last.cellTexts.push_back(label);
  }
  lines_.push_back(std::move(last));
}

void SettingsMenu::onFrame() {
  if (!isOpen()) return;
  // Only one of the two runs in a frame, so the Backspace that ends a wait is not also read as
  // leaving the screen.
  if (capture_) takeCapturedKey();
  else navigate();
  // navigate may just have closed the screen.
  if (isOpen()) refresh();
}

void SettingsMenu::navigate() {
  // Gives 1, -1 or 0; when both ways are held, `on` wins. An axis at exactly 0.5 still counts as
  // at rest.
  auto wayOf = [](float axis, KeyCode back, KeyCode on) {
    if (Input::key(on) || axis > kStickStep) return 1;
    if (Input::key(back) || axis < -kStickStep) return -1;
    return 0;
  };
  int vertical = wayOf(Input::axisRaw("Vertical"), gamepadButton(kDpadDown), gamepadButton(kDpadUp));
  int horizontal = wayOf(Input::axisRaw("Horizontal"), gamepadButton(kDpadLeft), gamepadButton(kDpadRight));
  // One step for each push of a key or of the stick.
  if (vertical != 0 && vertical != heldVertical_) {
    // Up is +1 but the lines count downwards, so the way is subtracted. The sum is done in `long`
    // because an unsigned 0 - 1 would wrap round to a huge number; the focus stops at both ends.
    focus_ = size_t(std::clamp(long(focus_) - vertical, 0L, long(lines_.size()) - 1));
    // A setting line has no cells, so passing over one puts the focus back on cell 0.
    focusCell_ = std::min(focusCell_, lines_[focus_].cells.empty() ? 0 : lines_[focus_].cells.size() - 1);
  }
  // Uses the focus as moved above, so a diagonal push acts on the line just reached.
  if (horizontal != 0 && horizontal != heldHorizontal_) act(focus_, focusCell_, horizontal);
  // Stored even when 0: letting go is what allows the next push to count.
  heldVertical_ = vertical;
  heldHorizontal_ = horizontal;
  if (Input::buttonDown("Submit")) act(focus_, focusCell_, 0);
  else if (Input::keyDown(KeyCode::Backspace) || Input::keyDown(gamepadButton(kGamepadB))) close();
}

void SettingsMenu::act(size_t line, size_t cell, int way) {
  if (line >= lines_.size()) return;
  const Line& l = lines_[line];
  switch (l.kind) {
    case Line::Kind::Setting:
      // Pressing a setting counts as a step on, so Return on a volume of 50% makes it 60%.
      stepSetting(l.index, way == 0 ? 1 : way);
      break;
    case Line::Kind::Binding:
    case Line::Kind::Bottom:
      if (way != 0) {
        // Left and right only pick a cell here; a press is needed to act on it.
        focusCell_ = way < 0 ? 0 : 1;
      } else if (l.kind == Line::Kind::Bottom) {
        // close empties `lines_`, so `l` must not be read after this.
        if (cell == 0) restoreDefaults();
        else close();
      } else {
        beginCapture(line, cell == 1);
      }
      break;
  }
}

void SettingsMenu::stepSetting(size_t row, int way) {
  // Works on a copy and hands the whole of it back, so the row's step never touches the current
  // settings directly.
  PlayerSettings s = Settings::current();
  settingRows()[row].step(s, way);
  Settings::change(s);
}

void SettingsMenu::beginCapture(size_t line, bool gamepad) {
  // The rows steered by the stick take no gamepad button, so their cell does not start a wait.
  if (gamepad && !bindingRows()[lines_[line].index].gamepad) return;
  // Waiting starts a frame later; otherwise the Return or A that pressed the cell would itself be
  // taken as the new binding.
  capture_ = Capture{line, gamepad, Time::frameCount() + 1};
}

void SettingsMenu::takeCapturedKey() {
  if (Time::frameCount() < capture_->fromFrame) return;
  // Tested first and for both devices, so Backspace cancels a gamepad wait too and can never be
  // bound.
  if (Input::keyDown(KeyCode::Backspace)) {
    capture_.reset();
    return;
  }
  // The keyboard range ends before Mouse0, so mouse buttons are not taken and a click on another
  // cell still works during a wait.
  KeyCode first = capture_->gamepad ? KeyCode::JoystickButton0 : KeyCode::Backspace;
  KeyCode end = capture_->gamepad ? gamepadButton(kJoystickButtons) : KeyCode::Mouse0;
  for (int code = int(first); code < int(end); ++code) {
    // If two keys go down in the same frame, the one with the lower code is bound.
    if (!Input::keyDown(KeyCode(code))) continue;
    const BindingRow& row = bindingRows()[lines_[capture_->line].index];
    Settings::change(withBinding(Settings::current(), row, KeyCode(code)));
    capture_.reset();
    return;
  }
}

void SettingsMenu::restoreDefaults() {
  PlayerSettings s = Settings::current();
  // Empties only the bindings; volumes, window size and the other settings stay as they are.
  s.bindings.clear();
  Settings::change(s);
}

// Redraws every line from the current settings each frame, so code that changes a setting needs no
// redraw of its own.
void SettingsMenu::refresh() {
  const PlayerSettings& s = Settings::current();
  for (size_t i = 0; i < lines_.size(); ++i) {
    Line& l = lines_[i];
    bool focused = i == focus_;
    if (l.highlight) l.highlight->color = focused ? kFocusedLine : kPlainLine;
    if (l.kind == Line::Kind::Setting && l.value) l.value->text = settingRows()[l.index].value(s);
    for (size_t cell = 0; cell < l.cells.size(); ++cell) {
      if (Image* image = l.cells[cell] ? l.cells[cell]->getComponent<Image>() : nullptr)
        image->color = focused && cell == focusCell_ ? kFocusedButton : kButton;
      // The bottom buttons keep the labels they were built with.
      if (l.kind != Line::Kind::Binding || !l.cellTexts[cell]) continue;
      const BindingRow& row = bindingRows()[l.index];
      bool gamepad = cell == 1;
      bool waiting = capture_ && capture_->line == i && capture_->gamepad == gamepad;
      // The waiting prompt comes first, then the fixed stick text for rows without a gamepad
      // button, then the bound key.
      l.cellTexts[cell]->text = waiting                     ? (gamepad ? "按下手柄按键…" : "按下新按键…")
                                : gamepad && !row.gamepad ? "摇杆"
                                                          : keyLabel(Settings::boundKey(row.input, row.negative, gamepad));
    }
  }
}

void SettingsMenu::describe(TypeInfo<SettingsMenu>& t) {
  t.op("open", &SettingsMenu::open);
  t.op("close", &SettingsMenu::close);
}

SEA_REGISTER(SettingsMenu);

}  // namespace sea
