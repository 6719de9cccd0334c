// Controller files: parameters, the controller's own clips, layers with
// their state machines, transitions and blend trees, and the bone table.
#include "engine/anim/ControllerReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/anim/BlendTree.h"
#include "engine/anim/ClipReader.h"
#include "engine/anim/DataReader.h"
#include "platform/anim.h"

namespace sea {

namespace {

// Dots join layer, machine and state names into paths, so a dot inside a name would make a path
// such as Move.Run ambiguous.
bool validName(const std::string& n) { return !n.empty() && n.find('.') == std::string::npos; }

// Reads a controller in dependency order: parameters first, because blend trees and conditions
// look them up by name, then local clips, then the layers, whose clips fill the bone table, and
// last the masks, which need that table complete. Each reader returns false at the first mistake,
// with the reason left in `why` and `out_` partly filled. States, motions, clips and bones refer
// to each other by index into the controller's vectors, since those may reallocate while they
// grow.
class ControllerBuilder {
 public:
  ControllerBuilder(AnimatorController& out, const ClipSource& source, std::string& why)
      : out_(out), source_(source), r_(why), why_(why) {}

  bool build(const Value& doc) {
    if (!r_.object(doc, "", {"generatedBy", "parameters", "clips", "layers"})) return false;
    if (std::string by; !r_.text(doc, "generatedBy", "", by, false)) return false;  // the script that wrote it
    // The object itself takes entry 0, even if no clip has a curve for it.
    out_.bones = {""};
    if (const Value* p = doc.find("parameters"); p && !readParameters(*p, "/parameters")) return false;
    if (const Value* c = doc.find("clips"); c && !readLocalClips(*c, "/clips")) return false;
    const Value* layers = doc.find("layers");
    if (!layers) return r_.fail("/layers", "missing");
    if (!r_.list(*layers, "/layers")) return false;
    if (layers->asList().empty()) return r_.fail("/layers", "a controller needs at least one layer");
    for (size_t i = 0; i < layers->asList().size(); ++i)
      if (!readLayer(layers->asList()[i], DataReader::at("/layers", i))) return false;
    finishBones();
    // A second pass, since a mask has one byte per bone and a bone may first appear in a later
    // layer. Every layer read above pushed exactly one entry, so index i matches the document.
    for (size_t i = 0; i < layers->asList().size(); ++i)
      if (!readMask(layers->asList()[i], DataReader::at("/layers", i), out_.layers[i])) return false;
    return true;
  }

 private:
  // ---- parameters ----

  bool readParameters(const Value& list, const std::string& ptr) {
    if (!r_.list(list, ptr)) return false;
    for (size_t i = 0; i < list.asList().size(); ++i) {
      const Value& p = list.asList()[i];
      const std::string at = DataReader::at(ptr, i);
      AnimParameter param;
      std::string type;
      if (!r_.object(p, at, {"name", "type", "default"}) || !r_.text(p, "name", at, param.name, true) ||
          !r_.text(p, "type", at, type, true))
        return false;
      if (param.name.empty()) return r_.fail(DataReader::at(at, "name"), "empty parameter name");
      if (type == "float")
        param.type = ParamType::Float;
      else if (type == "int")
        param.type = ParamType::Int;
      else if (type == "bool")
        param.type = ParamType::Bool;
      else if (type == "trigger")
        param.type = ParamType::Trigger;
      else
        return r_.fail(DataReader::at(at, "type"), "expected float, int, bool or trigger, got '" + type + "'");
      if (const Value* d = p.find("default"); d && !readDefault(*d, DataReader::at(at, "default"), param)) return false;
      // The index is the size before the push, so it is the slot the parameter is about to take.
      // The map also catches duplicates: emplace refuses a name it already has.
      if (!out_.parameterIndex.emplace(param.name, int(out_.parameters.size())).second)
        return r_.fail(DataReader::at(at, "name"), "a second parameter named '" + param.name + "'");
      out_.parameters.push_back(std::move(param));
    }
    return true;
  }

  bool readDefault(const Value& d, const std::string& at, AnimParameter& p) {
    switch (p.type) {
      case ParamType::Float:
        // The range is checked before the cast, as converting a double beyond a float's range is
        // undefined.
        if (!d.isNumber() || std::fabs(d.asNumber()) > double(std::numeric_limits<float>::max()))
          return r_.fail(at, "a float parameter's default is a number that a float holds");
        p.initial.f = float(d.asNumber());
        return true;
      case ParamType::Int:
        if (!d.isInt() || !std::in_range<int>(d.asInt()))
          return r_.fail(at, "an int parameter's default is an integer from -2147483648 to 2147483647");
        p.initial.i = int(d.asInt());
        return true;
      case ParamType::Bool:
        if (!d.isBool()) return r_.fail(at, "a bool parameter's default is true or false");
        p.initial.b = d.asBool();
        return true;
      case ParamType::Trigger: return r_.fail(at, "a trigger has no default");
    }
    return true;
  }

  // ---- clips ----

  bool readLocalClips(const Value& obj, const std::string& ptr) {
    if (!obj.isObject()) return r_.fail(ptr, "expected an object of clips by name");
    for (const auto& [name, v] : obj.asObject()) {
      const std::string at = DataReader::at(ptr, name);
      auto clip = std::make_shared<Clip>();
      if (v.isObject() && v.find("from")) {
        if (!deriveClip(v, name, at, *clip)) return false;
      } else if (!readClip(v, name, at, *clip, why_)) {
        return false;
      }
      local_.emplace(name, std::move(clip));
    }
    return true;
  }

  // {"from": CLIP, "loop": bool, "events": [...]}: another clip with its own
  // loop flag and more events.
  bool deriveClip(const Value& v, const std::string& name, const std::string& at, Clip& out) {
    std::string from;
    if (!r_.object(v, at, {"from", "loop", "events"}) || !r_.text(v, "from", at, from, true)) return false;
    // Among local clips only those already read can be found here; any other name goes to the clip
    // source.
    std::shared_ptr<const Clip> base = findClip(from, DataReader::at(at, "from"));
    if (!base) return false;
    // The base is shared and must not change, so the new clip starts as a full copy and is then
    // altered. Being a separate object, it gets its own entry in useClip.
    out = *base;
    out.name = name;
    if (!r_.flag(v, "loop", at, out.loop)) return false;
    if (const Value* events = v.find("events")) {
      std::vector<ClipEvent> more;
      if (!readClipEvents(*events, DataReader::at(at, "events"), r_, more)) return false;
      out.events.insert(out.events.end(), more.begin(), more.end());
      // Events must be in order of time. The stable sort keeps the base's events ahead of added
      // ones at the same time.
      std::stable_sort(out.events.begin(), out.events.end(),
                       [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    return true;
  }

  // Local clips hide those of the source with the same name. A null result has already been
  // reported at `at`, so callers simply return false.
  std::shared_ptr<const Clip> findClip(const std::string& name, const std::string& at) {
    if (auto it = local_.find(name); it != local_.end()) return it->second;
    std::string reason;
    std::shared_ptr<const Clip> clip = source_(name, reason);
    if (!clip) r_.fail(at, reason);
    return clip;
  }

  int useClip(std::shared_ptr<const Clip> clip) {
    // Clips are told apart by pointer, not by name: two states playing one shared clip get the
    // same entry, and the bone lookups are done once.
    for (size_t i = 0; i < out_.clips.size(); ++i)
      if (out_.clips[i].clip == clip) return int(i);
    ClipUse use;
    for (size_t k = 0; k < clip->curves.size(); ++k) {
      const Curve& c = clip->curves[k];
      // curveBone runs parallel to the clip's curves. Curves on the empty path move the object
      // itself; their indexes are noted because the runtime takes root motion from them.
      use.curveBone.push_back(boneIndex(c.path, c.property));
      if (c.path.empty() && c.property == CurveProperty::Position) use.rootPosition = int(k);
      if (c.path.empty() && c.property == CurveProperty::Rotation) use.rootRotation = int(k);
    }
    use.clip = std::move(clip);
    out_.clips.push_back(std::move(use));
    return int(out_.clips.size()) - 1;
  }

  int boneIndex(const std::string& path, CurveProperty property) {
    auto it = std::find(out_.bones.begin(), out_.bones.end(), path);
    // The distance is taken before the push, which may invalidate the iterator. For a new path it
    // equals the old size, exactly the slot the path then gets.
    size_t index = size_t(it - out_.bones.begin());
    if (it == out_.bones.end()) out_.bones.push_back(path);
    if (out_.boneChannels.size() < out_.bones.size()) out_.boneChannels.resize(out_.bones.size(), 0);
    // Channels add up over all clips: one with position and another with rotation on a bone make
    // the runtime write both.
    out_.boneChannels[index] |= property == CurveProperty::Position   ? kChannelPosition
                                : property == CurveProperty::Rotation ? kChannelRotation
                                                                      : kChannelScale;
    return int(index);
  }

  // boneChannels grows only in boneIndex, so a controller whose clips have no curves, or that has
  // no clips, would leave it shorter than the bone table. writeBones indexes both by the same
  // number.
  void finishBones() { out_.boneChannels.resize(out_.bones.size(), 0); }

  // ---- motions ----

  bool readMotion(const Value& v, const std::string& at, int& out) {
    if (v.isString()) {
      std::shared_ptr<const Clip> clip = findClip(v.asString(), at);
      if (!clip) return false;
      Motion m;
      // Every use of a clip gets its own run of cursors, one per curve, even when useClip returns
      // a shared entry: a clip of 5 curves used twice takes runs at 0 and 5 and the count reaches
      // 10. The curves are counted before the clip is moved away.
      m.keyCursors = int(out_.keyCursorCount);
      out_.keyCursorCount += clip->curves.size();
      m.clip = useClip(std::move(clip));
      out = addMotion(std::move(m));
      return true;
    }
    Motion m;
    std::string blend;
    if (!r_.object(v, at, {"blend", "parameter", "parameters", "children"}) || !r_.text(v, "blend", at, blend, true))
      return false;
    if (blend == "1d")
      m.kind = MotionKind::Blend1D;
    else if (blend == "simpleDirectional")
      m.kind = MotionKind::SimpleDirectional;
    else if (blend == "freeformDirectional")
      m.kind = MotionKind::FreeformDirectional;
    else
      return r_.fail(DataReader::at(at, "blend"),
                     "expected 1d, simpleDirectional or freeformDirectional, got '" + blend + "'");
    if (m.kind == MotionKind::Blend1D) {
      std::string p;
      if (!r_.text(v, "parameter", at, p, true) || !blendParameter(p, DataReader::at(at, "parameter"), m.paramX))
        return false;
    } else {
      const Value* ps = v.find("parameters");
      const std::string pp = DataReader::at(at, "parameters");
      if (!ps) return r_.fail(pp, "missing");
      if (!ps->isList() || ps->asList().size() != 2 || !ps->asList()[0].isString() || !ps->asList()[1].isString())
        return r_.fail(pp, "expected two parameter names [x, y]");
      if (!blendParameter(ps->asList()[0].asString(), DataReader::at(pp, size_t(0)), m.paramX) ||
          !blendParameter(ps->asList()[1].asString(), DataReader::at(pp, size_t(1)), m.paramY))
        return false;
    }
    const Value* children = v.find("children");
    const std::string cp = DataReader::at(at, "children");
    if (!children) return r_.fail(cp, "missing");
    if (!r_.list(*children, cp)) return false;
    if (children->asList().empty()) return r_.fail(cp, "a blend tree needs at least one child");
    for (size_t i = 0; i < children->asList().size(); ++i) {
      const Value& c = children->asList()[i];
      const std::string ca = DataReader::at(cp, i);
      MotionChild child;
      const bool oneD = m.kind == MotionKind::Blend1D;
      if (!r_.object(c, ca, {"motion", oneD ? "threshold" : "position"})) return false;
      if (oneD ? !r_.number(c, "threshold", ca, child.threshold, true) : !r_.vec2(c, "position", ca, child.position))
        return false;
      const Value* motion = c.find("motion");
      if (!motion) return r_.fail(DataReader::at(ca, "motion"), "missing");
      // The recursion stores children before their parent, so a motion refers only to lower
      // indexes. A tree can therefore not contain itself, and walks such as motionLoops and the
      // runtime's expand come to an end.
      if (!readMotion(*motion, DataReader::at(ca, "motion"), child.motion)) return false;
      for (const MotionChild& other : m.children)
        if (oneD ? other.threshold == child.threshold : other.position == child.position)
          return r_.fail(ca, oneD ? "two children share a threshold" : "two children share a position");
      m.children.push_back(child);
    }
    // Directions are checked before prepareBlendTree, which may reorder the children, so the index
    // in an error is still the one in the document.
    if (m.kind == MotionKind::SimpleDirectional && !checkDirections(m, cp)) return false;
    prepareBlendTree(m);
    out = addMotion(std::move(m));
    return true;
  }

  // A simple directional tree has at most one child in each direction.
  bool checkDirections(const Motion& m, const std::string& at) {
    for (size_t i = 0; i < m.children.size(); ++i)
      for (size_t j = i + 1; j < m.children.size(); ++j) {
        Vec2 a = m.children[i].position, b = m.children[j].position;
        if (a == Vec2{} || b == Vec2{}) continue;
        // The cross product is near 0 for parallel directions and the dot product's sign tells
        // same from opposite: (1, 0) and (2, 0) give 0 and 2 and are refused, (1, 0) and (-1, 0)
        // give 0 and -1 and may both stand. A child at the origin has no direction and is passed
        // over.
        float crossZ = a.x * b.y - a.y * b.x, along = a.x * b.x + a.y * b.y;
        if (std::fabs(crossZ) < 1e-6f && along > 0)
          return r_.fail(DataReader::at(at, j), "a simple directional tree has one child per direction");
      }
    return true;
  }

  bool blendParameter(const std::string& name, const std::string& at, int& out) {
    out = out_.parameter(name);
    if (out < 0) return r_.fail(at, "no parameter '" + name + "'");
    // The runtime's treeWeights reads the float member without looking at the type, so another
    // kind must be refused here.
    if (out_.parameters[size_t(out)].type != ParamType::Float)
      return r_.fail(at, "blend parameter '" + name + "' must be a float");
    return true;
  }

  bool motionLoops(int motion) const {
    const Motion& m = out_.motions[size_t(motion)];
    if (m.kind == MotionKind::Clip) return out_.clips[size_t(m.clip)].clip->loop;
    // A tree loops only if every clip below it does. One clip that ends makes the whole state
    // non-looping, and its exit time then stays reached instead of recurring each loop.
    for (const MotionChild& c : m.children)
      if (!motionLoops(c.motion)) return false;
    return true;
  }

  int addMotion(Motion m) {
    out_.motions.push_back(std::move(m));
    return int(out_.motions.size()) - 1;
  }

  // ---- layers, machines, states ----

  struct PendingTransitions {
    int state;  // -1: the layer's any-state transitions
    // Points into the document, which outlives the build. Transitions wait here because they may
    // lead to states that come later in the layer.
    const Value* list;
    std::string pointer;
  };

  bool readLayer(const Value& v, const std::string& at) {
    AnimLayer layer;
    std::string blending = "override";
    if (!r_.object(v, at, {"name", "weight", "blending", "mask", "defaultState", "states", "machines", "anyState"}) ||
        !r_.text(v, "name", at, layer.name, true) || !r_.number(v, "weight", at, layer.weight, false) ||
        !r_.text(v, "blending", at, blending, false))
      return false;
    if (!validName(layer.name)) return r_.fail(DataReader::at(at, "name"), "a layer name is not empty and has no '.'");
    for (const AnimLayer& other : out_.layers)
      if (other.name == layer.name)
        return r_.fail(DataReader::at(at, "name"), "a second layer named '" + layer.name + "'");
    if (layer.weight < 0 || layer.weight > 1) return r_.fail(DataReader::at(at, "weight"), "a layer weight is 0 … 1");
    if (blending != "override" && blending != "additive")
      return r_.fail(DataReader::at(at, "blending"), "expected override or additive, got '" + blending + "'");
    layer.additive = blending == "additive";

    std::vector<PendingTransitions> pending;
    int entry = -1;
    if (!readMachine(v, at, layer, "", pending, entry)) return false;
    if (layer.states.empty()) return r_.fail(at, "a layer needs at least one state");
    // With at least one state present, entry is a valid index: readMachine falls back to the first
    // state found when no default is named.
    layer.defaultState = entry;
    if (const Value* any = v.find("anyState")) pending.push_back({-1, any, DataReader::at(at, "anyState")});
    for (const PendingTransitions& p : pending) {
      std::vector<Transition>& into = p.state < 0 ? layer.anyState : layer.states[size_t(p.state)].transitions;
      if (!readTransitions(*p.list, p.pointer, layer, p.state < 0, into)) return false;
    }
    out_.layers.push_back(std::move(layer));
    return true;
  }

  // The layer itself is the top machine; `prefix` is the machine's path inside the layer.
  bool readMachine(const Value& v, const std::string& at, AnimLayer& layer, const std::string& prefix,
                   std::vector<PendingTransitions>& pending, int& entry) {
    std::string defaultName;
    if (!r_.text(v, "defaultState", at, defaultName, false)) return false;
    // A machine's own states are read before its submachines, so without a default the first own
    // state wins, wherever the two lists stand in the file.
    int firstEntry = -1;
    if (const Value* states = v.find("states")) {
      const std::string sp = DataReader::at(at, "states");
      if (!r_.list(*states, sp)) return false;
      for (size_t i = 0; i < states->asList().size(); ++i) {
        int index = -1;
        if (!readState(states->asList()[i], DataReader::at(sp, i), layer, prefix, pending, index)) return false;
        if (firstEntry < 0) firstEntry = index;
      }
    }
    if (const Value* machines = v.find("machines")) {
      const std::string mp = DataReader::at(at, "machines");
      if (!r_.list(*machines, mp)) return false;
      for (size_t i = 0; i < machines->asList().size(); ++i) {
        const Value& m = machines->asList()[i];
        const std::string ma = DataReader::at(mp, i);
        std::string name;
        if (!r_.object(m, ma, {"name", "defaultState", "states", "machines"}) || !r_.text(m, "name", ma, name, true))
          return false;
        if (!validName(name)) return r_.fail(DataReader::at(ma, "name"), "a machine name is not empty and has no '.'");
        const std::string path = prefix + name;
        // States and machines share one set of paths, because resolveTarget looks a target up in
        // both.
        if (layer.machineEntry.count(path) || findByPath(layer, path) >= 0)
          return r_.fail(DataReader::at(ma, "name"), "'" + path + "' is already taken in this layer");
        int subEntry = -1;
        // Nested machines add to the same flat state list of the layer; only the longer prefix
        // marks where a state belongs.
        if (!readMachine(m, ma, layer, path + ".", pending, subEntry)) return false;
        if (subEntry < 0) return r_.fail(ma, "machine '" + path + "' has no state");
        // The entry is stored as a state index, already resolved through deeper machines, so a
        // target that names a machine needs a single lookup.
        layer.machineEntry.emplace(path, subEntry);
        if (firstEntry < 0) firstEntry = subEntry;
      }
    }
    entry = firstEntry;
    if (!defaultName.empty()) {
      // A default is named from inside its machine: with the prefix "Move." the name Run becomes
      // Move.Run. It is resolved after the states and submachines are read, so it can name any of
      // them.
      entry = resolveTarget(layer, prefix + defaultName);
      if (entry < 0)
        return r_.fail(DataReader::at(at, "defaultState"), "no state or machine '" + defaultName + "' here");
    }
    return true;
  }

  bool readState(const Value& v, const std::string& at, AnimLayer& layer, const std::string& prefix,
                 std::vector<PendingTransitions>& pending, int& index) {
    AnimState s;
    if (!r_.object(v, at, {"name", "motion", "speed", "transitions"}) || !r_.text(v, "name", at, s.shortName, true) ||
        !r_.number(v, "speed", at, s.speed, false))
      return false;
    if (!validName(s.shortName)) return r_.fail(DataReader::at(at, "name"), "a state name is not empty and has no '.'");
    // dueEvents and exitTimeReached take the span from the previous time to the present one, so
    // time must not run backwards.
    if (s.speed < 0) return r_.fail(DataReader::at(at, "speed"), "a state's speed is 0 or more");
    s.path = prefix + s.shortName;
    if (findByPath(layer, s.path) >= 0 || layer.machineEntry.count(s.path))
      return r_.fail(DataReader::at(at, "name"), "'" + s.path + "' is already taken in this layer");
    // In layer Base, the state Run of machine Move has the path Move.Run and the full path
    // Base.Move.Run. The full path's hash and the short name's are both kept, and short names may
    // repeat in other machines.
    s.fullPath = layer.name + "." + s.path;
    s.fullPathHash = Animator::stringToHash(s.fullPath);
    s.shortNameHash = Animator::stringToHash(s.shortName);
    if (const Value* motion = v.find("motion"); motion && !readMotion(*motion, DataReader::at(at, "motion"), s.motion))
      return false;
    // A state without a motion is allowed; it does not loop and the runtime gives it a length of 1
    // s.
    s.loop = s.motion >= 0 && motionLoops(s.motion);
    index = int(layer.states.size());
    if (const Value* t = v.find("transitions")) pending.push_back({index, t, DataReader::at(at, "transitions")});
    layer.states.push_back(std::move(s));
    return true;
  }

  static int findByPath(const AnimLayer& layer, const std::string& path) {
    for (size_t i = 0; i < layer.states.size(); ++i)
      if (layer.states[i].path == path) return int(i);
    return -1;
  }

  // A state, or a machine's default state, by its path inside the layer.
  static int resolveTarget(const AnimLayer& layer, const std::string& path) {
    int s = findByPath(layer, path);
    if (s >= 0) return s;
    auto it = layer.machineEntry.find(path);
    return it == layer.machineEntry.end() ? -1 : it->second;
  }

  // ---- transitions ----

  bool readTransitions(const Value& list, const std::string& ptr, const AnimLayer& layer, bool anyState,
                       std::vector<Transition>& out) {
    if (!r_.list(list, ptr)) return false;
    for (size_t i = 0; i < list.asList().size(); ++i) {
      const Value& v = list.asList()[i];
      const std::string at = DataReader::at(ptr, i);
      Transition t;
      std::string to;
      if (!r_.object(v, at, {"to", "conditions", "exitTime", "duration", "offset", "canTransitionToSelf"}) ||
          !r_.text(v, "to", at, to, true) || !r_.number(v, "exitTime", at, t.exitTime, false) ||
          !r_.number(v, "duration", at, t.duration, false) || !r_.number(v, "offset", at, t.offset, false) ||
          !r_.flag(v, "canTransitionToSelf", at, t.canTransitionToSelf))
        return false;
      // A target is a path from the top of the layer, unlike a machine's default, which is
      // relative.
      t.to = resolveTarget(layer, to);
      if (t.to < 0)
        return r_.fail(DataReader::at(at, "to"), "no state or machine '" + to + "' in layer '" + layer.name + "'");
      // Presence decides, not the value: an exit time of 0 is valid and differs from having none.
      t.hasExitTime = v.find("exitTime") != nullptr;
      if (t.hasExitTime && anyState)
        return r_.fail(DataReader::at(at, "exitTime"), "any-state transitions have no exit time");
      if (v.find("canTransitionToSelf") && !anyState)
        return r_.fail(DataReader::at(at, "canTransitionToSelf"), "only any-state transitions may have it");
      if (t.exitTime < 0) return r_.fail(DataReader::at(at, "exitTime"), "an exit time is 0 or more");
      if (t.duration < 0) return r_.fail(DataReader::at(at, "duration"), "a duration is 0 or more");
      if (t.offset < 0 || t.offset > 1) return r_.fail(DataReader::at(at, "offset"), "an offset is normalised, 0 … 1");
      if (const Value* conditions = v.find("conditions"))
        if (!readConditions(*conditions, DataReader::at(at, "conditions"), t.conditions)) return false;
      // Without either, conditionsHold and exitTimeReached would both pass in every frame and the
      // state would be left at once.
      if (t.conditions.empty() && !t.hasExitTime) return r_.fail(at, "a transition needs conditions or an exit time");
      out.push_back(std::move(t));
    }
    return true;
  }

  bool readConditions(const Value& list, const std::string& ptr, std::vector<Condition>& out) {
    if (!r_.list(list, ptr)) return false;
    for (size_t i = 0; i < list.asList().size(); ++i) {
      const Value& v = list.asList()[i];
      const std::string at = DataReader::at(ptr, i);
      std::string param, mode;
      Condition c;
      if (!r_.object(v, at, {"parameter", "mode", "threshold"}) || !r_.text(v, "parameter", at, param, true) ||
          !r_.text(v, "mode", at, mode, true))
        return false;
      c.parameter = out_.parameter(param);
      if (c.parameter < 0) return r_.fail(DataReader::at(at, "parameter"), "no parameter '" + param + "'");
      const ParamType type = out_.parameters[size_t(c.parameter)].type;
      bool needsThreshold = true, fits = false;
      if (mode == "greater" || mode == "less") {
        c.mode = mode == "greater" ? ConditionMode::Greater : ConditionMode::Less;
        fits = type == ParamType::Float || type == ParamType::Int;
      } else if (mode == "equals" || mode == "notEqual") {
        c.mode = mode == "equals" ? ConditionMode::Equals : ConditionMode::NotEqual;
        fits = type == ParamType::Int;
      } else if (mode == "if" || mode == "ifNot") {
        c.mode = mode == "if" ? ConditionMode::If : ConditionMode::IfNot;
        // A trigger is something that is set and then used up by the transition taken, so only its
        // being set can be tested.
        fits = type == ParamType::Bool || (type == ParamType::Trigger && mode == "if");
        needsThreshold = false;
      } else {
        return r_.fail(DataReader::at(at, "mode"),
                       "expected greater, less, equals, notEqual, if or ifNot, got '" + mode + "'");
      }
      if (!fits)
        return r_.fail(DataReader::at(at, "mode"),
                       "'" + mode + "' does not apply to " + paramTypeName(type) + " parameter '" + param + "'");
      if (needsThreshold && !r_.number(v, "threshold", at, c.threshold, true)) return false;
      if (!needsThreshold && v.find("threshold"))
        return r_.fail(DataReader::at(at, "threshold"), "'" + mode + "' takes no threshold");
      out.push_back(c);
    }
    return true;
  }

  // ---- masks ----

  bool readMask(const Value& layerDoc, const std::string& at, AnimLayer& layer) {
    const Value* mask = layerDoc.find("mask");
    if (!mask) return true;
    const std::string mp = DataReader::at(at, "mask");
    if (!r_.list(*mask, mp)) return false;
    // Starts with every bone off. The table holds at least the object itself, so an empty list
    // gives a mask of zeros, not an empty mask, and is thereby different from having none.
    layer.mask.assign(out_.bones.size(), 0);
    for (size_t i = 0; i < mask->asList().size(); ++i) {
      const Value& m = mask->asList()[i];
      if (!m.isString()) return r_.fail(DataReader::at(mp, i), "expected a bone path");
      const std::string& path = m.asString();
      for (size_t b = 0; b < out_.bones.size(); ++b) {
        const std::string& bone = out_.bones[b];
        // A path covers itself and all below it. The '/' test keeps to whole names: Hips/Spine
        // covers Hips/Spine/Chest but not Hips/Spine2. The empty path covers everything.
        bool below = path.empty() || bone == path ||
                     (bone.size() > path.size() && bone.compare(0, path.size(), path) == 0 && bone[path.size()] == '/');
        if (below) layer.mask[b] = 1;
      }
    }
    return true;
  }

  AnimatorController& out_;
  const ClipSource& source_;
  DataReader r_;
  std::string& why_;
  // Holds the local clips during the build. Those in use live on through the shared pointer in
  // their ClipUse; the others go with the builder.
  std::map<std::string, std::shared_ptr<const Clip>> local_;
};

}  // namespace

bool readController(const Value& doc, const std::string& name, const ClipSource& clips, AnimatorController& out,
                    std::string& why) {
  // Clears what an earlier read left behind. After a failure `out` holds whatever was read up to
  // the mistake, so it is of use only when this returns true.
  out = AnimatorController{};
  out.name = name;
  ControllerBuilder builder(out, clips, why);
  return builder.build(doc);
}

}  // namespace sea
