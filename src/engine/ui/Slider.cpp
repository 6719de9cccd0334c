// Slider: the value kept within its limits, value-changed bindings and
// listeners, and what the driver sees of it.
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "engine/ui/Bindings.h"
#include "platform/ui.h"

namespace sea {

// Keeps a slider's value within its limits, NaN becoming the minimum, and reports changes. The
// setters that notify read the limited value first, change one field and pass the old value to
// settle, which stores the value as now limited and notifies if the two differ.
float Slider::limited(float v) const {
  if (std::isnan(v)) v = minValue_;
  v = std::max(minValue_, std::min(v, maxValue_));
  return wholeNumbers_ ? std::round(v) : v;
}

// A scene file may hold any value; reading limits it as setting does.
float Slider::value() const { return limited(value_); }

void Slider::setValue(float v) {
  float before = value();
  value_ = v;
  settle(before);
}

void Slider::setValueWithoutNotify(float v) { value_ = limited(v); }

void Slider::setMinValue(float v) {
  float before = value();
  minValue_ = v;
  settle(before);
}

void Slider::setMaxValue(float v) {
  float before = value();
  maxValue_ = v;
  settle(before);
}

void Slider::setWholeNumbers(bool whole) {
  float before = value();
  wholeNumbers_ = whole;
  settle(before);
}

void Slider::settle(float before) {
  value_ = value();
  // Compares limited values: lowering the maximum from 10 to 5 with the value at 8 notifies with
  // 5, while setting 20 on a slider already at its maximum of 10 does not.
  if (value_ == before) return;
  std::vector<ButtonBinding> bindings(onValueChanged.begin(), onValueChanged.end());
  for (ButtonBinding& b : bindings) b.arg = double(value_);
  runBindings(*this, "value changed", std::move(bindings));
  World& world = Engine::current().world();
  // Read after the bindings, so a value one of them set is what the listeners get; a listener that
  // sets the slider again does not change it for those after it.
  float now = value_;
  for (auto& listener : listeners_.snapshot()) world.guard(*this, "value listener", [&] { listener(now); });
}

void Slider::inspect(Value& out) const { out.set("value", value()); }

void Slider::describe(TypeInfo<Slider>& t) {
  t.field("minValue", &Slider::minValue_);
  t.field("maxValue", &Slider::maxValue_);
  t.field("wholeNumbers", &Slider::wholeNumbers_);
  t.field("value", &Slider::value_);
  t.field("onValueChanged", &Slider::onValueChanged);
  t.op("setValue", &Slider::setValue);
}

SEA_REGISTER(Slider);

}  // namespace sea
