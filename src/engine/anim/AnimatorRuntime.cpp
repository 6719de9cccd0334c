// The per-frame update of one animator: layer by layer, the states
// advance, the events and root motion of that advance are noted, the
// transitions are tested (triggers consumed) and the layer's pose is laid
// over the layers before it; then the bones are written and root motion
// moves the object.
#include "engine/anim/AnimatorRuntime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/anim/AnimationService.h"
#include "engine/anim/BlendTree.h"
#include "engine/anim/Prefetch.h"
#include "engine/anim/RootMotion.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "platform/log.h"

namespace sea {

namespace {

// Seconds into one pass of the clip at a normalised time.
float clipTime(const Clip& clip, double normalized) {
  // A clip that does not loop holds its last pose once the time passes 1. A looping one keeps only
  // the fraction: 2.25 in a 2 s clip gives 0.25, so 0.5 s. The subtraction is done in double, so a
  // high loop count does not eat into the fraction's precision.
  if (!clip.loop) return float(std::clamp(normalized, 0.0, 1.0)) * clip.length;
  return float(normalized - std::floor(normalized)) * clip.length;
}

// The events of `clip` whose times fall in the span [from, to): once per
// loop for looping clips, once in all for the others.
void dueEvents(const Clip& clip, double from, double to, std::vector<const ClipEvent*>& out) {
  for (const ClipEvent& e : clip.events) {
    if (!clip.loop) {
      // The span is half open, so an event on the border of two frames falls in the later one
      // alone. An event at 1 can still come due, as the state's time runs on past 1.
      if (from <= e.time && e.time < to) out.push_back(&e);
      continue;
    }
    // k is the first loop in which the event lies at or after `from`. With e.time 0.25 and the
    // span 1.1 to 3.3, ceil(0.85) is 1, so it is listed at 1.25, 2.25 and 3.25. The floor of 0
    // matters for an event at 1 when the span starts at 0: k would be -1 and the event would come
    // due at once.
    for (double k = std::max(0.0, std::ceil(from - e.time)); k + e.time < to; ++k) out.push_back(&e);
  }
}

}  // namespace

AnimatorRuntime::AnimatorRuntime(Animator& owner, std::shared_ptr<const AnimatorController> controller,
                                 AnimScratch& scratch)
    : owner_(owner),
      controller_(std::move(controller)),
      world_(Engine::current().world()),
      keyCursors_(controller_->keyCursorCount, 0),
      restPoses_(Engine::current().anim().restPoses()),
      scratch_(scratch) {
  for (const AnimParameter& p : controller_->parameters) params_.push_back(p.initial);
  trees_.resize(controller_->motions.size());
  // Each motion gets a run of slots in one flat buffer: child counts 3, 0 and 2 give the runs 0, 3
  // and 3 and five slots. The buffer is not resized after this, which keeps the pointers handed
  // out by treeWeights valid while expand recurses.
  for (size_t m = 0; m < trees_.size(); ++m) {
    trees_[m].first = treeWeights_.size();
    treeWeights_.resize(treeWeights_.size() + controller_->motions[m].children.size());
  }
  for (const AnimLayer& l : controller_->layers) {
    LayerPlay play;
    play.current.state = l.defaultState;
    play.weight = l.weight;
    layers_.push_back(play);
  }
}

void AnimatorRuntime::warnOnce(const std::string& key, const std::string& text) {
  if (warned_.insert(key).second) logWarning(owner_.Component::describe() + ": " + text);
}

ParamValue* AnimatorRuntime::parameter(std::string_view name, ParamType kind) {
  const int index = controller_->parameter(name);
  if (index >= 0 && controller_->parameters[size_t(index)].type == kind) return &params_[size_t(index)];
  const std::string key = "parameter:" + std::string(name);
  if (index < 0) {
    warnOnce(key, "controller '" + controller_->name + "' has no parameter '" + std::string(name) + "'");
  } else {
    warnOnce(key, "parameter '" + std::string(name) + "' is " +
                      paramTypeName(controller_->parameters[size_t(index)].type) + ", not " + paramTypeName(kind));
  }
  return nullptr;
}

bool AnimatorRuntime::checkLayer(int layer, const char* what) {
  if (layer >= 0 && size_t(layer) < layers_.size()) return true;
  warnOnce("layer:" + std::to_string(layer),
           std::string(what) + ": controller '" + controller_->name + "' has no layer " + std::to_string(layer));
  return false;
}

bool AnimatorRuntime::findState(std::string_view name, int hash, int& layer, int& state) {
  if (layer >= 0 && !checkLayer(layer, "play")) return false;
  const int first = layer < 0 ? 0 : layer, last = layer < 0 ? int(layers_.size()) - 1 : layer;
  for (int l = first; l <= last; ++l) {
    state = name.empty() ? controller_->findState(l, hash) : controller_->findState(l, name);
    if (state >= 0) {
      layer = l;
      return true;
    }
  }
  const std::string label = name.empty() ? std::string("#").append(std::to_string(hash)) : std::string(name);
  warnOnce("state:" + label, "controller '" + controller_->name + "' has no state '" + label + "'" +
                                 (layer >= 0 ? " in layer " + std::to_string(layer) : ""));
  return false;
}

// ---- states and transitions ----

void AnimatorRuntime::play(int layer, int state, float normalizedTime) {
  LayerPlay& l = layers_[size_t(layer)];
  l.current = {state, normalizedTime, normalizedTime};
  l.inTransition = false;
}

void AnimatorRuntime::crossFade(int layer, int state, float duration, float normalizedTime) {
  LayerPlay& l = layers_[size_t(layer)];
  // A layer holds two states at most, so a crossfade begun during a transition first makes the
  // state being entered the current one, at full weight, and drops the one being left.
  if (l.inTransition) {
    l.current = l.next;
    l.inTransition = false;
  }
  Transition t;
  t.to = state;
  t.duration = std::max(duration, 0.0f);
  t.offset = normalizedTime;
  startTransition(layer, t);
}

void AnimatorRuntime::startTransition(int layer, const Transition& t) {
  LayerPlay& l = layers_[size_t(layer)];
  const StatePlay entered{t.to, t.offset, t.offset};
  // No transition is left running with a duration of 0, since layerClips divides by it.
  if (t.duration <= 0) {
    l.current = entered;
    l.inTransition = false;
    return;
  }
  l.next = entered;
  l.inTransition = true;
  l.elapsed = 0;
  l.duration = t.duration;
}

bool AnimatorRuntime::conditionsHold(const Transition& t) const {
  // All conditions must hold; an empty list holds, which lets a transition run on its exit time
  // alone. Ints are compared as floats, exact up to 16,777,216 either way.
  for (const Condition& c : t.conditions) {
    const ParamValue& v = params_[size_t(c.parameter)];
    const bool isFloat = controller_->parameters[size_t(c.parameter)].type == ParamType::Float;
    const float number = isFloat ? v.f : float(v.i);
    bool holds = false;
    switch (c.mode) {
      case ConditionMode::Greater: holds = number > c.threshold; break;
      case ConditionMode::Less: holds = number < c.threshold; break;
      case ConditionMode::Equals: holds = number == c.threshold; break;
      case ConditionMode::NotEqual: holds = number != c.threshold; break;
      case ConditionMode::If: holds = v.b; break;
      case ConditionMode::IfNot: holds = !v.b; break;
    }
    if (!holds) return false;
  }
  return true;
}

// A looping state reaches an exit time below 1 once in every loop, and one
// of 1 or more once; each only in the frame whose span [prev, time) holds
// it. A state that does not loop has reached it from then on.
bool AnimatorRuntime::exitTimeReached(int layer, const Transition& t, const StatePlay& play) const {
  if (!t.hasExitTime) return true;
  if (!controller_->layers[size_t(layer)].states[size_t(play.state)].loop) return play.time >= t.exitTime;
  const double e = t.exitTime;
  if (e >= 1) return play.prev <= e && e < play.time;
  // With e = 0.25, a frame from 1.2 to 1.3 gives k = ceil(0.95) = 1, and 1.25 lies inside; from
  // 1.3 to 1.5 k is 2, and 2.25 does not. The conditions have to hold in that very frame, or the
  // transition waits for the next loop.
  const double k = std::max(0.0, std::ceil(play.prev - e));
  return k + e < play.time;
}

bool AnimatorRuntime::takeTransition(int layer, const std::vector<Transition>& list, bool anyState) {
  const LayerPlay& l = layers_[size_t(layer)];
  for (const Transition& t : list) {
    // Without this an any-state transition whose conditions stay true would keep restarting its
    // own target.
    if (anyState && t.to == l.current.state && !t.canTransitionToSelf) continue;
    if (!exitTimeReached(layer, t, l.current) || !conditionsHold(t)) continue;
    // Triggers are reset only once exit time and conditions have both passed, so a transition that
    // is not taken leaves them set. Bools keep their value.
    for (const Condition& c : t.conditions)
      if (controller_->parameters[size_t(c.parameter)].type == ParamType::Trigger)
        params_[size_t(c.parameter)].b = false;
    startTransition(layer, t);
    return true;
  }
  return false;
}

// True when the layer's clips or their weights changed.
bool AnimatorRuntime::stepStateMachine(int layer, float deltaTime) {
  LayerPlay& l = layers_[size_t(layer)];
  bool arrived = false;
  if (l.inTransition) {
    l.elapsed += deltaTime;
    // While a transition runs no other is tested. The frame that completes it goes on to test the
    // transitions of the state just entered.
    if (l.elapsed < l.duration) return true;
    l.current = l.next;
    l.inTransition = false;
    arrived = true;
  }
  const AnimLayer& def = controller_->layers[size_t(layer)];
  const bool taken = takeTransition(layer, def.anyState, true) ||
                     takeTransition(layer, def.states[size_t(l.current.state)].transitions, false);
  return taken || arrived;
}

// ---- clips of states ----

const float* AnimatorRuntime::treeWeights(int motion) {
  const Motion& m = controller_->motions[size_t(motion)];
  const float x = m.paramX >= 0 ? params_[size_t(m.paramX)].f : 0;
  const float y = m.paramY >= 0 ? params_[size_t(m.paramY)].f : 0;
  TreeWeights& t = trees_[size_t(motion)];
  float* weights = treeWeights_.data() + t.first;
  // `known` is needed for the first call: x and y start at 0, which may also be the parameters'
  // values, while the weights are not yet computed.
  if (!t.known || t.x != x || t.y != y) {
    childWeights(m, x, y, weights);
    t.x = x;
    t.y = y;
    t.known = true;
  }
  return weights;
}

void AnimatorRuntime::expand(int motion, float weight, double from, double to, std::vector<ClipWeight>& out) {
  const Motion& m = controller_->motions[size_t(motion)];
  if (m.kind == MotionKind::Clip) {
    out.push_back({m.clip, weight, from, to, m.keyCursors});
    return;
  }
  const float* weights = treeWeights(motion);
  // Weights multiply down the tree: 0.5 of a subtree that itself has 0.5 gives the clip 0.25. The
  // span is passed on unchanged, so all clips of a tree share one normalised time whatever their
  // lengths. Children of weight 0 are left out and so list no events.
  for (size_t i = 0; i < m.children.size(); ++i)
    if (weights[i] > 0) expand(m.children[i].motion, weight * weights[i], from, to, out);
}

void AnimatorRuntime::stateClips(int layer, const StatePlay& play, float weight, std::vector<ClipWeight>& out) {
  const AnimState& s = controller_->layers[size_t(layer)].states[size_t(play.state)];
  if (s.motion >= 0 && weight > 0) expand(s.motion, weight, play.prev, play.time, out);
}

void AnimatorRuntime::layerClips(int layer, std::vector<ClipWeight>& out) {
  const LayerPlay& l = layers_[size_t(layer)];
  // 0.1 s into a 0.4 s transition, the next state has 0.25 and the current one 0.75.
  // startTransition sets inTransition only with a duration above 0, so the divisor is not 0.
  const float toNext = l.inTransition ? std::clamp(l.elapsed / l.duration, 0.0f, 1.0f) : 0.0f;
  stateClips(layer, l.current, 1 - toNext, out);
  if (l.inTransition) stateClips(layer, l.next, toNext, out);
}

// Seconds of one loop: the clips' lengths weighted as the blend stands.
double AnimatorRuntime::stateLength(int layer, const StatePlay& play) {
  const int motion = controller_->layers[size_t(layer)].states[size_t(play.state)].motion;
  if (motion < 0) return 1.0;
  const Motion& m = controller_->motions[size_t(motion)];
  if (m.kind == MotionKind::Clip) return controller_->clips[size_t(m.clip)].clip->length;
  std::vector<ClipWeight>& clips = scratch_.lengths;
  clips.clear();
  stateClips(layer, play, 1, clips);
  double length = 0, weight = 0;
  for (const ClipWeight& c : clips) {
    length += double(c.weight) * controller_->clips[size_t(c.clip)].clip->length;
    weight += c.weight;
  }
  return weight > 0 ? length / weight : 1.0;
}

void AnimatorRuntime::advance(int layer, StatePlay& play, float deltaTime) {
  const float speed = controller_->layers[size_t(layer)].states[size_t(play.state)].speed;
  play.prev = play.time;
  // 0.1 s at speed 2 in a state of 0.8 s adds 0.25. The time is not wrapped at 1: its whole part
  // counts the loops, which dueEvents and exitTimeReached rely on.
  play.time += double(deltaTime) * speed / stateLength(layer, play);
}

AnimatorStateInfo AnimatorRuntime::info(int layer, const StatePlay& play) {
  const AnimState& s = controller_->layers[size_t(layer)].states[size_t(play.state)];
  AnimatorStateInfo out;
  out.fullPathHash = s.fullPathHash;
  out.shortNameHash = s.shortNameHash;
  out.normalizedTime = float(play.time);
  out.length = float(stateLength(layer, play));
  out.speed = s.speed;
  out.loop = s.loop;
  return out;
}

// ---- one frame ----

void AnimatorRuntime::update(float deltaTime, bool applyRootMotion, std::vector<const ClipEvent*>& events) {
  // The rest pose is read from the bones here, so it must come before the first write to them; the
  // mixer's reset below needs it as well.
  if (!bound_) bind();
  RootMotionSum root;
  std::vector<ClipWeight>& clips = scratch_.clips;
  scratch_.mixer.reset(*rest_, rootRest_);
  for (size_t li = 0; li < layers_.size(); ++li) {
    const int layer = int(li);
    LayerPlay& l = layers_[li];
    advance(layer, l.current, deltaTime);
    if (l.inTransition) advance(layer, l.next, deltaTime);
    // This list is made before the state machine steps, so the events and root motion of a state
    // that is left in this frame still count, with the weights it had.
    clips.clear();
    layerClips(layer, clips);
    if (layer == 0 || l.weight > 0)
      for (const ClipWeight& c : clips) dueEvents(*controller_->clips[size_t(c.clip)].clip, c.from, c.to, events);
    if (layer == 0 && applyRootMotion)
      for (const ClipWeight& c : clips) {
        const ClipUse& use = controller_->clips[size_t(c.clip)];
        if (use.rootPosition >= 0 || use.rootRotation >= 0) root.add(clipRootMotion(use, c.from, c.to), c.weight);
        else root.addStill(c.weight);
      }
    if (stepStateMachine(layer, deltaTime)) {
      clips.clear();
      layerClips(layer, clips);
    }
    mixLayer(layer, clips, applyRootMotion);
  }
  writeBones(scratch_.mixer.pose(), applyRootMotion);
  if (root.moves()) moveRoot(root.total());
}

void AnimatorRuntime::mixLayer(int layer, const std::vector<ClipWeight>& clips, bool applyRootMotion) {
  const AnimLayer& def = controller_->layers[size_t(layer)];
  // The first layer counts in full whatever its weight says, having nothing beneath it but the
  // rest pose.
  const float weight = layer == 0 ? 1.0f : layers_[size_t(layer)].weight;
  if (weight <= 0) return;
  PoseMixer& mixer = scratch_.mixer;
  mixer.beginLayer(def.additive, clips.size() == 1 && clips.front().weight == 1);
  const uint8_t* mask = def.mask.empty() ? nullptr : def.mask.data();
  for (const ClipWeight& c : clips) {
    const ClipUse& use = controller_->clips[size_t(c.clip)];
    // The pose is that of the span's end. The cursors are found by motion, not by clip, so two
    // motions playing one clip keep separate places.
    mixer.add(use, clipTime(*use.clip, c.to), c.weight, mask, applyRootMotion, keyCursors_.data() + c.keyCursors);
  }
  mixer.endLayer(weight);
}

void AnimatorRuntime::moveRoot(const RootDelta& delta) {
  Transform& t = owner_.transform();
  const Quat facing = t.rotation();
  // The delta is in the object's own space: it is turned by the facing held before this frame's
  // turn and scaled, so an object twice the size travels twice as far.
  t.setPosition(t.position() + facing * scale(delta.position, t.lossyScale()));
  t.setRotation(facing * delta.rotation);
}

// ---- bones ----

void AnimatorRuntime::prefetchObject() const { prefetchBytes(this, sizeof(*this)); }

void AnimatorRuntime::prefetchBuffers() const {
  prefetchBytes(params_);
  prefetchBytes(layers_);
  prefetchBytes(bones_);
  prefetchBytes(keyCursors_);
  prefetchBytes(trees_);
  prefetchBytes(treeWeights_);
}

// A prefetch never faults, so the addresses of bones that are gone do no
// harm. Only the local pose is written, and a Transform keeps it last.
void AnimatorRuntime::prefetchBones() const {
  constexpr size_t kLocalPose = sizeof(Vec3) + sizeof(Quat) + sizeof(Vec3);
  for (const Transform* t : bones_) {
    if (!t) continue;
    const char* end = reinterpret_cast<const char*>(t) + sizeof(Transform);
    __builtin_prefetch(end - kLocalPose, 1);
    __builtin_prefetch(end - 1, 1);
  }
}

void AnimatorRuntime::bind() {
  const std::vector<std::string>& paths = controller_->bones;
  bones_.assign(paths.size(), nullptr);
  boneTokens_.assign(paths.size(), {});
  std::vector<BonePose> rest(paths.size());
  for (size_t b = 0; b < paths.size(); ++b) {
    Transform* t = b == size_t(kRootBone) ? &owner_.transform() : owner_.transform().find(paths[b]);
    if (!t) continue;
    bones_[b] = t;
    boneTokens_[b] = t->lifeToken();
    rest[b] = {t->localPosition(), t->localRotation(), t->localScale()};
  }
  // Characters stand in different places: their own entry is not shared.
  if (!rest.empty()) {
    rootRest_ = rest[size_t(kRootBone)];
    rest[size_t(kRootBone)] = {};
  }
  rest_ = restPoses_.share(rest);
  checkedAt_ = world_.destroyCount();
  bound_ = true;
}

void AnimatorRuntime::recheckBones() {
  // The token is asked rather than the pointer, which may lead to freed memory. A bone dropped
  // here comes back only through bind.
  for (size_t b = 0; b < bones_.size(); ++b)
    if (bones_[b] && boneTokens_[b].expired()) bones_[b] = nullptr;
  checkedAt_ = world_.destroyCount();
}

void AnimatorRuntime::writeBones(const std::vector<BonePose>& pose, bool applyRootMotion) {
  // This must precede the loop, which follows the raw pointers. The destroy count spares the check
  // in frames when nothing was destroyed.
  if (checkedAt_ != world_.destroyCount()) recheckBones();
  for (size_t b = 0; b < bones_.size(); ++b) {
    Transform* bone = bones_[b];
    if (!bone) continue;
    // Only channels that some clip of the controller drives are written, so other code may move
    // the rest. Under root motion the object keeps its position and rotation for moveRoot to
    // change.
    uint8_t channels = controller_->boneChannels[b];
    if (b == size_t(kRootBone) && applyRootMotion) channels &= kChannelScale;
    if (channels & kChannelPosition) bone->setLocalPosition(pose[b].position);
    if (channels & kChannelRotation) bone->setLocalRotation(pose[b].rotation);
    if (channels & kChannelScale) bone->setLocalScale(pose[b].scale);
  }
}

// The object's own position and rotation stay: they may have been moved on purpose.
void AnimatorRuntime::restoreRestPose() {
  if (!bound_) return;
  // A copy, because the shared pose serves other animators and must keep its default root entry.
  std::vector<BonePose> rest = *rest_;
  if (!rest.empty()) rest[size_t(kRootBone)] = rootRest_;
  writeBones(rest, true);
}

}  // namespace sea
