// Reading and checking content/input.json.
#include "engine/input/InputMapping.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/input/KeyNames.h"

namespace sea {

namespace {

using nlohmann::json;

struct Refusal {
  std::string pointer, reason;
};

const json& member(const json& entry, const char* name) {
  static const json absent;
  auto it = entry.find(name);
  return it == entry.end() ? absent : *it;
}

float number(const json& v, const std::string& at, float lowest, float fallback) {
  if (v.is_null()) return fallback;
  if (!v.is_number() || !std::isfinite(v.get<double>())) throw Refusal{at, "expected a number"};
  float f = v.get<float>();
  if (f < lowest) throw Refusal{at, "must be at least " + std::to_string(lowest)};
  return f;
}

bool flag(const json& v, const std::string& at) {
  if (v.is_null()) return false;
  if (!v.is_boolean()) throw Refusal{at, "expected true or false"};
  return v.get<bool>();
}

std::vector<KeyCode> keys(const json& v, const std::string& at) {
  std::vector<KeyCode> out;
  if (v.is_null()) return out;
  if (!v.is_array()) throw Refusal{at, "expected a list of key names"};
  for (size_t i = 0; i < v.size(); ++i) {
    std::string here = at + "/" + std::to_string(i);
    if (!v[i].is_string()) throw Refusal{here, "expected a key name"};
    auto code = keyFromName(v[i].get<std::string>());
    if (!code) throw Refusal{here, "unknown key '" + v[i].get<std::string>() + "' (docs/controls.md lists the names)"};
    out.push_back(*code);
  }
  return out;
}

AxisBinding binding(const json& entry, const std::string& at) {
  static const char* known[] = {"name",    "positive",    "negative", "mouse", "gamepadAxis", "gravity",
                                "sensitivity", "deadZone", "snap",  "invert", "rate",        "pressAt"};
  for (const auto& [key, _] : entry.items())
    if (std::find(std::begin(known), std::end(known), key) == std::end(known))
      throw Refusal{at + "/" + key, "unknown member"};
  AxisBinding b;
  b.positive = keys(member(entry, "positive"), at + "/positive");
  b.negative = keys(member(entry, "negative"), at + "/negative");
  const json& mouse = member(entry, "mouse");
  const json& pad = member(entry, "gamepadAxis");
  int kinds = int(!b.positive.empty() || !b.negative.empty()) + int(!mouse.is_null()) + int(!pad.is_null());
  if (kinds != 1) throw Refusal{at, "give exactly one of: keys (positive / negative), mouse, gamepadAxis"};
  if (!mouse.is_null()) {
    b.kind = BindingKind::Mouse;
    if (mouse == "x")
      b.mouse = MouseAxis::X;
    else if (mouse == "y")
      b.mouse = MouseAxis::Y;
    else if (mouse == "wheel")
      b.mouse = MouseAxis::Wheel;
    else
      throw Refusal{at + "/mouse", "expected \"x\", \"y\" or \"wheel\""};
  } else if (!pad.is_null()) {
    b.kind = BindingKind::GamepadAxis;
    if (!pad.is_number_integer() || pad.get<int>() < 0 || pad.get<int>() > 7)
      throw Refusal{at + "/gamepadAxis", "expected an axis number 0 to 7"};
    b.gamepadAxis = pad.get<int>();
  }
  b.gravity = number(member(entry, "gravity"), at + "/gravity", 0, 0);
  b.sensitivity = number(member(entry, "sensitivity"), at + "/sensitivity", 0, b.kind == BindingKind::Keys ? 0 : 1);
  b.deadZone = number(member(entry, "deadZone"), at + "/deadZone", 0, 0);
  if (b.deadZone >= 1) throw Refusal{at + "/deadZone", "must be below 1"};
  b.snap = flag(member(entry, "snap"), at + "/snap");
  b.invert = flag(member(entry, "invert"), at + "/invert");
  for (const char* padOnly : {"rate", "pressAt"})
    if (b.kind != BindingKind::GamepadAxis && !member(entry, padOnly).is_null())
      throw Refusal{at + "/" + padOnly, "only a gamepadAxis entry takes it"};
  b.rate = number(member(entry, "rate"), at + "/rate", 0, 0);
  b.pressAt = number(member(entry, "pressAt"), at + "/pressAt", 0, 0);
  if (b.pressAt > 1) throw Refusal{at + "/pressAt", "must be at most 1"};
  return b;
}

}  // namespace

bool parseInputMapping(const std::string& text, const std::string& fileLabel, InputMapping& out, std::string& error) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    error = fileLabel + ": not valid JSON";
    return false;
  }
  try {
    if (!doc.is_object() || !doc.contains("axes") || !doc["axes"].is_array())
      throw Refusal{"/", "expected {\"axes\": [entries...]}"};
    InputMapping mapping;
    const json& axes = doc["axes"];
    for (size_t i = 0; i < axes.size(); ++i) {
      std::string at = "/axes/" + std::to_string(i);
      if (!axes[i].is_object()) throw Refusal{at, "expected an object"};
      const json& name = member(axes[i], "name");
      if (!name.is_string() || name.get<std::string>().empty()) throw Refusal{at + "/name", "expected a name"};
      mapping.names[name.get<std::string>()].push_back(binding(axes[i], at));
    }
    out = std::move(mapping);
    return true;
  } catch (const Refusal& r) {
    error = fileLabel + ": " + r.pointer + ": " + r.reason;
    return false;
  }
}

}  // namespace sea
