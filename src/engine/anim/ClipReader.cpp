// Clips from data, checked completely: curve paths, properties, key times
// and event times.
#include "engine/anim/ClipReader.h"

#include <set>
#include <utility>

namespace sea {

namespace {

// Turns a data value into a finished Clip, or returns false at the first thing that breaks the
// format. readClip takes the clip's fields, then its curves and events, and hands what passed to a
// ClipBuilder, which computes the rest. The checks on keys uphold what the builder and the sampler
// assume: at least one key per curve and strictly increasing times. readClipEvents also serves
// callers that add events to a clip they already have.
bool readProperty(const std::string& text, CurveProperty& out) {
  if (text == "position")
    out = CurveProperty::Position;
  else if (text == "rotation")
    out = CurveProperty::Rotation;
  else if (text == "scale")
    out = CurveProperty::Scale;
  else
    return false;
  return true;
}

// "" and "hips/spine" pass; "/hips", "hips/" and "hips//spine" do not.
bool validBonePath(const std::string& path) {
  if (path.empty()) return true;
  if (path.front() == '/' || path.back() == '/') return false;
  return path.find("//") == std::string::npos;
}

bool readKeys(const Value& list, const std::string& pointer, float length, DataReader& r,
              std::vector<std::pair<float, Vec3>>& out) {
  if (!r.list(list, pointer)) return false;
  // Sampling reads the first and last key without asking whether there are any.
  if (list.asList().empty()) return r.fail(pointer, "a curve needs at least one key");
  for (size_t i = 0; i < list.asList().size(); ++i) {
    float k[4];
    const std::string at = DataReader::at(pointer, i);
    if (!r.numbers(list.asList()[i], at, 4, k)) return r.fail(at, "a key is [time, x, y, z]");
    if (k[0] < 0) return r.fail(at, "key time below 0");
    // Equal times fail too: the seconds between neighbouring keys are a divisor when slopes and
    // rates are computed. The comparison is with the key read just before, so `out` has to come in
    // empty.
    if (!out.empty() && k[0] <= out.back().first) return r.fail(at, "key times must increase");
    // A length of 0 means none was given, so there is no upper limit. The small margin lets a key
    // meant for the very end pass despite float rounding.
    if (length > 0 && k[0] > length + 1e-6f)
      return r.fail(at, "key at " + std::to_string(k[0]) + " s lies beyond the clip's length");
    out.emplace_back(k[0], Vec3{k[1], k[2], k[3]});
  }
  return true;
}

}  // namespace

// Appends in file order and does not sort; callers put the events in order of time. After a
// failure, the events read before the bad one are still in `out`.
bool readClipEvents(const Value& list, const std::string& pointer, DataReader& r, std::vector<ClipEvent>& out) {
  if (!r.list(list, pointer)) return false;
  for (size_t i = 0; i < list.asList().size(); ++i) {
    const Value& e = list.asList()[i];
    const std::string at = DataReader::at(pointer, i);
    ClipEvent ev;
    if (!r.object(e, at, {"time", "function", "arg"}) || !r.number(e, "time", at, ev.time, true) ||
        !r.text(e, "function", at, ev.function, true))
      return false;
    if (ev.time < 0 || ev.time > 1) return r.fail(DataReader::at(at, "time"), "an event's time is normalised, 0 … 1");
    if (ev.function.empty()) return r.fail(DataReader::at(at, "function"), "empty operation name");
    // Any kind of value is accepted as the argument; without one, ev.arg stays as constructed.
    if (const Value* arg = e.find("arg")) ev.arg = *arg;
    out.push_back(std::move(ev));
  }
  return true;
}

bool readClip(const Value& v, const std::string& name, const std::string& pointer, Clip& out, std::string& why) {
  DataReader r(why);
  float length = 0;
  bool loop = false;
  if (!r.object(v, pointer, {"length", "loop", "curves", "events"}) || !r.number(v, "length", pointer, length, false) ||
      !r.flag(v, "loop", pointer, loop))
    return false;
  // Only a length that is written out is refused here. An absent one stays 0, which tells
  // ClipBuilder::finish to take it from the keys.
  if (v.find("length") && length <= 0)
    return r.fail(DataReader::at(pointer, "length"), "a clip's length must be above 0");

  ClipBuilder builder(name, length, loop);
  // Keyed by path and property together: one bone may have a position and a rotation curve, but
  // not two rotation curves.
  std::set<std::pair<std::string, CurveProperty>> seen;
  if (const Value* curves = v.find("curves")) {
    const std::string cp = DataReader::at(pointer, "curves");
    if (!r.list(*curves, cp)) return false;
    for (size_t i = 0; i < curves->asList().size(); ++i) {
      const Value& c = curves->asList()[i];
      const std::string at = DataReader::at(cp, i);
      std::string path, property, interpolation = "linear";
      if (!r.object(c, at, {"path", "property", "interpolation", "keys"}) || !r.text(c, "path", at, path, true) ||
          !r.text(c, "property", at, property, true) || !r.text(c, "interpolation", at, interpolation, false))
        return false;
      if (!validBonePath(path)) return r.fail(DataReader::at(at, "path"), "bad bone path '" + path + "'");
      CurveProperty prop;
      if (!readProperty(property, prop))
        return r.fail(DataReader::at(at, "property"), "expected position, rotation or scale, got '" + property + "'");
      if (interpolation != "linear" && interpolation != "cubic")
        return r.fail(DataReader::at(at, "interpolation"), "expected linear or cubic, got '" + interpolation + "'");
      if (!seen.insert({path, prop}).second) return r.fail(at, "a second " + property + " curve for '" + path + "'");
      const Value* keys = c.find("keys");
      if (!keys) return r.fail(DataReader::at(at, "keys"), "missing");
      std::vector<std::pair<float, Vec3>> parsed;
      if (!readKeys(*keys, DataReader::at(at, "keys"), length, r, parsed)) return false;
      builder.curve(path, prop, interpolation == "cubic" ? Interpolation::Cubic : Interpolation::Linear, parsed);
    }
  }
  if (const Value* events = v.find("events")) {
    std::vector<ClipEvent> parsed;
    if (!readClipEvents(*events, DataReader::at(pointer, "events"), r, parsed)) return false;
    for (ClipEvent& e : parsed) builder.event(e.time, std::move(e.function), std::move(e.arg));
  }
  // `out` is first touched here, so a clip that fails a check leaves it unchanged.
  out = builder.finish();
  return true;
}

}  // namespace sea
