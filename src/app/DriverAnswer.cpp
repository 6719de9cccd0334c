// Writing driver answer lines.
#include "app/DriverAnswer.h"

#include <charconv>
#include <cmath>

#include "platform/scene.h"

namespace sea {

namespace {

// A number that is exactly a float becomes the double nearest to the
// float's shortest decimal form, which prints the way the float reads;
// negative zero prints as 0.
Value tidyNumbers(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Float: {
      double d = v.asNumber();
      if (d == 0) return 0.0;  // no "-0.0"
      float f = float(d);
      if (!std::isfinite(d) || double(f) != d) return v;
      char text[32];
      auto written = std::to_chars(text, text + sizeof text, f);
      double shortest = d;
      std::from_chars(text, written.ptr, shortest);
      return shortest;
    }
    case Value::Kind::List: {
      Value::List out;
      for (const auto& e : v.asList()) out.push_back(tidyNumbers(e));
      return out;
    }
    case Value::Kind::Object: {
      Value::Object out;
      for (const auto& [k, e] : v.asObject()) out.emplace_back(k, tidyNumbers(e));
      return out;
    }
    default: return v;
  }
}

}  // namespace

std::string successLine(const Value& members) {
  Value answer = Value::Object{{"ok", true}};
  if (members.isObject())
    for (const auto& [k, v] : members.asObject()) answer.set(k, tidyNumbers(v));
  return answer.toJson();
}

std::string failureLine(const std::string& reason) {
  return Value(Value::Object{{"ok", false}, {"error", reason}}).toJson();
}

Value pathList(const std::vector<SceneObject*>& objects) {
  Value::List out;
  for (const SceneObject* o : objects) out.push_back(o->path());
  return out;
}

}  // namespace sea
