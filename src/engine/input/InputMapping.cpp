// Reading and checking content/input.json.
#include "engine/input/InputMapping.h"

#include <limits>

#include "engine/core/data/DataReader.h"
#include "engine/core/data/JsonValue.h"
#include "engine/input/KeyNames.h"

namespace sea {

namespace {

// The file nests no deeper than its entries' key lists.
constexpr int kMaxDepth = 8;
// Upper bounds for the counts of entries in the file and of keys in one positive or negative list.
constexpr size_t kMostEntries = 4096, kMostKeys = 64;
// The largest finite float, so a JSON number such as 1e300 is already outside the range given to
// the reader before number() narrows it.
constexpr double kLargest = std::numeric_limits<float>::max();

float number(const DataAt& entry, std::string_view key, float lowest, float fallback) {
  return float(entry.number(key, lowest, kLargest, fallback));
}

// A missing member reads like an empty list. The file's order is kept, and boundKeyIn answers with
// the first fitting key.
std::vector<KeyCode> keys(const DataAt& entry, std::string_view key) {
  std::vector<KeyCode> out;
  if (!entry.has(key)) return out;
  DataAt list = entry[key];
  for (size_t i = 0; i < list.list(0, kMostKeys).size(); ++i) {
    const std::string& name = list[i].text(64);
    auto code = keyFromName(name);
    // The next line dereferences `code`, so this relies on refuse leaving by an exception, which
    // parseInputMapping catches.
    if (!code) list[i].refuse("unknown key '" + name + "' (docs/controls.md lists the names)");
    out.push_back(*code);
  }
  return out;
}

AxisBinding binding(const DataAt& entry) {
  entry.object({"name", "positive", "negative", "mouse", "gamepadAxis", "gravity", "sensitivity", "deadZone", "snap",
                "invert", "rate", "pressAt"});
  AxisBinding b;
  b.positive = keys(entry, "positive");
  b.negative = keys(entry, "negative");
  const bool mouse = entry.has("mouse"), pad = entry.has("gamepadAxis");
  // Positive and negative lists together count as one kind. Keys plus "mouse" make 2 and empty
  // lists alone make 0, and both are refused.
  int kinds = int(!b.positive.empty() || !b.negative.empty()) + int(mouse) + int(pad);
  if (kinds != 1) entry.refuse("give exactly one of: keys (positive / negative), mouse, gamepadAxis");
  if (mouse) {
    b.kind = BindingKind::Mouse;
    const std::string& axis = entry["mouse"].text(16);
    if (axis == "x") b.mouse = MouseAxis::X;
    else if (axis == "y") b.mouse = MouseAxis::Y;
    else if (axis == "wheel") b.mouse = MouseAxis::Wheel;
    else entry["mouse"].refuse("expected \"x\", \"y\" or \"wheel\"");
  } else if (pad) {
    b.kind = BindingKind::GamepadAxis;
    const Value& axis = entry["gamepadAxis"].value();
    // readBinding indexes the gamepad array with this number unchecked, so the range has to match
    // kGamepadAxes (8).
    if (!axis.isInt() || axis.asInt() < 0 || axis.asInt() > 7)
      entry["gamepadAxis"].refuse("expected an axis number 0 to 7, got " + axis.toJson());
    b.gamepadAxis = int(axis.asInt());
  }
  b.gravity = number(entry, "gravity", 0, 0);
  // For keys the default 0 means jumping straight to the target; for mouse and gamepad it is a
  // factor, where 1 leaves the value as it is.
  b.sensitivity = number(entry, "sensitivity", 0, b.kind == BindingKind::Keys ? 0 : 1);
  b.deadZone = number(entry, "deadZone", 0, 0);
  // applyDeadZone divides by 1 - deadZone, which would be 0 here. The test runs on the float, so
  // 0.99999999999 rounds to 1 and is refused too.
  if (b.deadZone >= 1) entry["deadZone"].refuse("must be below 1");
  b.snap = entry.flag("snap", false);
  b.invert = entry.flag("invert", false);
  for (const char* padOnly : {"rate", "pressAt"})
    if (b.kind != BindingKind::GamepadAxis && entry.has(padOnly)) entry[padOnly].refuse("only a gamepadAxis entry takes it");
  b.rate = number(entry, "rate", 0, 0);
  b.pressAt = number(entry, "pressAt", 0, 0);
  // The magnitude is compared after the dead zone and before sensitivity, so on an axis of -1 … 1
  // a higher threshold would not be reached.
  if (b.pressAt > 1) entry["pressAt"].refuse("must be at most 1");
  return b;
}

}  // namespace

bool parseInputMapping(const std::string& text, const std::string& fileLabel, InputMapping& out, std::string& error) {
  Value doc;
  if (std::string why; !parseJson(text, doc, why, kMaxDepth)) {
    error = fileLabel + ": not valid JSON: " + why;
    return false;
  }
  try {
    DataAt root(doc);
    if (!doc.isObject() || !root.has("axes")) root.refuse("expected {\"axes\": [entries...]}");
    root.object({"axes"});
    DataAt axes = root["axes"];
    // Entries collect in a local mapping that is moved to `out` only after the last one passed, so
    // a refusal leaves the caller's mapping untouched.
    InputMapping mapping;
    for (size_t i = 0; i < axes.list(0, kMostEntries).size(); ++i) {
      DataAt entry = axes[i];
      if (!entry.value().isObject()) entry.refuse("expected an object");
      const Value* name = entry.value().find("name");
      if (!name || !name->isString() || name->asString().empty() || name->asString().size() > 128)
        DataAt(name ? *name : doc, entry.pointer() + "/name").refuse("expected a name (1 to 128 bytes)");
      // Entries sharing a name line up in file order, and the service keeps one smoothed value for
      // each position.
      mapping.names[name->asString()].push_back(binding(entry));
    }
    out = std::move(mapping);
    return true;
  } catch (const DataRefusal& r) {
    error = refusalText(fileLabel, {r.pointer.empty() ? "/" : r.pointer, r.reason});
    return false;
  }
}

}  // namespace sea
