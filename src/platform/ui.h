// UI widgets that scripts read and change: text labels and buttons. A
// button's click list is set in the scene (bindings to registered
// operations); listeners can be added from code. A press on a button that is
// inactive in the hierarchy or not interactable does nothing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/reflect.h"

namespace sea {

class Text : public Component {
 public:
  std::string text;  // UTF-8
  void inspect(Value& out) const override;
  static void describe(TypeInfo<Text>& t);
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

  int addListener(std::function<void()> listener);
  void removeListener(int id);
  void removeAllListeners() { listeners_.clear(); }
  // Runs the click list, then the listeners; false (and nothing runs) when
  // the button is inactive in the hierarchy, disabled or not interactable.
  bool press();

  void inspect(Value& out) const override;
  static void describe(TypeInfo<Button>& t);

 private:
  std::map<int, std::function<void()>> listeners_;
  int nextListener_ = 1;
};

template <>
struct FieldCodec<ButtonBinding> {
  static const char* name() { return "click binding"; }
  static bool read(const Value& v, ButtonBinding& out, RefResolver& r, std::string& why);
  static Value write(const ButtonBinding& b);
  static void remap(ButtonBinding& b, const RefRemap& m) { FieldCodec<Ref<SceneObject>>::remap(b.target, m); }
};

}  // namespace sea
