// UI widgets that scripts read and change: text labels, images (with a fill
// for bars), buttons and sliders, placed on screen by platform/ui_layout.h;
// immediate-mode labels are in platform/gui.h. Both are included here.
//
// A button's click list and a slider's value-changed list are set in the
// scene (bindings to registered operations); listeners can be added from
// code and run after the bindings. A press on a button that is inactive in
// the hierarchy, disabled or not interactable does nothing. Headless, every
// widget keeps and checks its state; only drawing is left out.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"
#include "platform/gui.h"
#include "platform/enum_text.h"
#include "platform/reflect.h"
#include "platform/ui_layout.h"

namespace sea {

// Code listeners of one widget event, called in the order they were added.
template <class... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;
  int add(Listener listener) {
    int id = next_++;
    list_.emplace(id, std::move(listener));
    return id;
  }
  void remove(int id) { list_.erase(id); }
  void clear() { list_.clear(); }
  // A copy, so that a listener may add or remove listeners while they run.
  std::vector<Listener> snapshot() const {
    std::vector<Listener> out;
    for (const auto& [id, listener] : list_) out.push_back(listener);
    return out;
  }

 private:
  std::map<int, Listener> list_;
  int next_ = 1;
};

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

inline std::span<const char* const> enumTexts(TextAlignment) {
  static constexpr const char* words[] = {"upperLeft",  "upperCenter",  "upperRight",
                                          "middleLeft", "middleCenter", "middleRight",
                                          "lowerLeft",  "lowerCenter",  "lowerRight"};
  return words;
}
template <>
struct FieldCodec<TextAlignment> : EnumTextCodec<TextAlignment> {};

class Text : public Component {
 public:
  std::string text;  // UTF-8
  int fontSize = 14;
  Color color{0.196f, 0.196f, 0.196f, 1};
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool raycastTarget = true;  // takes clicks (a button's label passes them to its button)

  void inspect(Value& out) const override;  // "text"
  static void describe(TypeInfo<Text>& t);
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

inline std::span<const char* const> enumTexts(ImageType) {
  static constexpr const char* words[] = {"simple", "filled"};
  return words;
}
template <>
struct FieldCodec<ImageType> : EnumTextCodec<ImageType> {};

inline std::span<const char* const> enumTexts(FillMethod) {
  static constexpr const char* words[] = {"horizontal", "vertical", "radial360"};
  return words;
}
template <>
struct FieldCodec<FillMethod> : EnumTextCodec<FillMethod> {};

class Image : public Component {
 public:
  std::string sprite;  // name of the sprite asset; empty: a plain rectangle of `color`
  Color color{1, 1, 1, 1};
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool preserveAspect = false;
  bool raycastTarget = true;  // takes clicks

  // How much of a filled image shows, 0 … 1. Set values are clamped (NaN reads as 0).
  float fillAmount() const;
  void setFillAmount(float amount);

  void inspect(Value& out) const override;  // "fill", "sprite", "color"
  static void describe(TypeInfo<Image>& t);

 private:
  float fillAmount_ = 1;
};

// A texture drawn across the object's rect: the picture a camera draws
// into (its targetTexture, by name). `uvRect` is the part of the texture
// that spans the whole rect (x, y, width, height in 0 … 1, y up); `inset`
// hides a rim of that many canvas pixels on every side, cropping the
// picture rather than squeezing it. Draws nothing for an empty name or a
// texture no camera has drawn into. Takes no clicks.
class RawImage : public Component {
 public:
  std::string texture;
  Vec4 uvRect{0, 0, 1, 1};
  Color color{1, 1, 1, 1};
  float inset = 0;

  static void describe(TypeInfo<RawImage>& t);
};

enum class UiMarkShape { Dot, Arrow };

// One mark over a rect: `position` from the rect's centre in fractions of
// its width and height (x right, y down), `size` in canvas pixels, an
// arrow turned `degreesClockwise` from pointing up.
struct UiMark {
  Vec2 position;
  float size = 12;
  Color color{1, 1, 1, 1};
  UiMarkShape shape = UiMarkShape::Dot;
  float degreesClockwise = 0;
};

// Marks that a script lays over the object's rect each frame (after its
// images): the dots and arrows of a map, a radar or a compass.
class UiMarks : public Component {
 public:
  std::vector<UiMark> marks;

  static void describe(TypeInfo<UiMarks>& t);
};

// One entry of a button's click list: an operation of a script on an object.
struct ButtonBinding {
  Ref<SceneObject> target;
  std::string script;
  std::string op;
  Value arg;  // null: the operation takes no argument
};

class Button : public Component {
 public:
  bool interactable = true;
  std::vector<ButtonBinding> onClick;
  AudioClipPtr clickSound;  // heard (everywhere alike) as the button is pressed
  // Tint of the button's image while it is not interactable (for drawing).
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};

  int addListener(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
  void removeListener(int id) { listeners_.remove(id); }
  void removeAllListeners() { listeners_.clear(); }
  // Runs the click list, then the listeners; false (and nothing runs) when
  // the button is inactive in the hierarchy, disabled or not interactable.
  bool press();

  void inspect(Value& out) const override;  // "interactable"
  static void describe(TypeInfo<Button>& t);

 private:
  ListenerList<> listeners_;
};

// One entry of a slider's value-changed list: like a click binding, but the
// operation takes one argument, and that argument is the slider's new value
// (a scene file gives no `arg`).
struct SliderBinding : ButtonBinding {};

// A value between minValue and maxValue (0 … 1 unless set). Setting a
// different value runs the value-changed list, then the listeners, with the
// new value, whether or not the slider is active. A maximum below the
// minimum pins the value at the minimum.
class Slider : public Component {
 public:
  std::vector<SliderBinding> onValueChanged;

  float value() const;  // always within the limits, whole if wholeNumbers
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  // Changing a limit or wholeNumbers brings the value back within them
  // (and tells the listeners when it moves).
  void setMinValue(float v);
  void setMaxValue(float v);
  void setWholeNumbers(bool whole);

  int addListener(std::function<void(float)> listener) { return listeners_.add(std::move(listener)); }
  void removeListener(int id) { listeners_.remove(id); }
  void removeAllListeners() { listeners_.clear(); }

  void inspect(Value& out) const override;  // "value"
  static void describe(TypeInfo<Slider>& t);

 private:
  float limited(float v) const;
  // Keeps the value within the limits; notifies when it differs from `before`.
  void settle(float before);
  float value_ = 0;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  ListenerList<float> listeners_;
};

template <>
struct FieldCodec<ButtonBinding> {
  static const char* name() { return "click binding"; }
  static bool read(const Value& v, ButtonBinding& out, RefResolver& r, std::string& why);
  static Value write(const ButtonBinding& b);
  static void remap(ButtonBinding& b, const RefRemap& m) { FieldCodec<Ref<SceneObject>>::remap(b.target, m); }
};

template <>
struct FieldCodec<SliderBinding> {
  static const char* name() { return "value binding"; }
  static bool read(const Value& v, SliderBinding& out, RefResolver& r, std::string& why);
  static Value write(const SliderBinding& b) { return FieldCodec<ButtonBinding>::write(b); }
  static void remap(SliderBinding& b, const RefRemap& m) { FieldCodec<ButtonBinding>::remap(b, m); }
};

}  // namespace sea
