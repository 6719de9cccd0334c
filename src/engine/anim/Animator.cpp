// The Animator component: its fields, the calls game scripts make on it,
// and how it joins and leaves the animation service.
#include <array>
#include <cstdint>

#include "engine/anim/AnimationService.h"
#include "engine/anim/AnimatorRuntime.h"
#include "engine/core/Engine.h"
#include "platform/anim.h"
#include "platform/log.h"

namespace sea {

namespace {

// Implements the Animator component as a thin front over an AnimatorRuntime, which holds the
// playing state. Most calls go through live(), which warns and yields null when no controller is
// set, and then through runtime(), which builds or replaces the runtime to match the current
// controller. Assets come from the current engine's animation service, which also evaluates the
// component while it is enabled. This table serves the CRC-32 hash behind name lookups and is
// computed at compile time.
constexpr std::array<uint32_t, 256> kCrcTable = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    // Shifts out the eight bits of the index, folding in the reflected CRC-32 polynomial whenever
    // a 1 drops out. For i = 0x80, seven shifts leave 1 and the eighth gives 0xEDB88320.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}();

// Looked up on each call instead of being kept, so it follows whichever engine is current.
AnimationService& service() { return Engine::current().anim(); }

}  // namespace

// The type of `out` chooses between this overload and the one for rigs.
bool loadAnimAsset(std::string_view name, std::shared_ptr<const AnimatorController>& out, std::string& why) {
  return service().controller(name, out, why);
}

bool loadAnimAsset(std::string_view name, std::shared_ptr<const HumanRig>& out, std::string& why) {
  return service().rig(name, out, why);
}

int Animator::stringToHash(std::string_view name) {
  uint32_t crc = 0xFFFFFFFFu;
  // The unsigned char matters: with a signed char, bytes from 0x80 up would be sign-extended. The
  // mask keeps the index within the 256 entries.
  for (unsigned char c : name) crc = kCrcTable[(crc ^ c) & 0xFF] ^ (crc >> 8);
  // Large values come out negative, so a hash is good for equality tests but its sign means
  // nothing.
  return int32_t(crc ^ 0xFFFFFFFFu);
}

bool AnimatorStateInfo::isName(std::string_view name) const {
  const int hash = Animator::stringToHash(name);
  // Either the full path or the short name matches, so states that share a short name cannot be
  // told apart by it.
  return hash == fullPathHash || hash == shortNameHash;
}

Animator::Animator() = default;
Animator::~Animator() = default;

// Needs controller.data to be set, which callers check first. A runtime is tied to one controller
// object, so a different pointer means a new runtime, and parameter values and playing states held
// by the old one go with it.
AnimatorRuntime& Animator::runtime() const {
  if (!runtime_ || &runtime_->controller() != controller.data.get()) {
    // Puts the bones back first, so the new runtime does not start from a pose the old one left
    // half played.
    if (runtime_) runtime_->restoreRestPose();
    runtime_ = std::make_unique<AnimatorRuntime>(const_cast<Animator&>(*this), controller.data, service().scratch());
  }
  return *runtime_;
}

AnimatorRuntime* Animator::live() const {
  if (controller.data) return &runtime();
  // Logged once per animator; otherwise a script that sets a parameter every frame would flood the
  // log.
  if (!warnedNoController_) logWarning(Component::describe() + ": no animator controller is set");
  warnedNoController_ = true;
  return nullptr;
}

bool Animator::setController(std::string_view name) {
  std::shared_ptr<const AnimatorController> data;
  std::string why;
  if (!service().controller(name, data, why)) {
    logError(Component::describe() + ": " + why);
    return false;
  }
  // Reached only after a successful load, so a failure leaves the earlier controller in place. The
  // runtime is not touched here; the next call of runtime() notices the new pointer.
  controller = {std::string(name), std::move(data)};
  return true;
}

bool Animator::setRig(std::string_view name) {
  std::shared_ptr<const HumanRig> data;
  std::string why;
  if (!service().rig(name, data, why)) {
    logError(Component::describe() + ": " + why);
    return false;
  }
  rig = {std::string(name), std::move(data)};
  return true;
}

// ---- parameters ----

void Animator::setFloat(std::string_view name, float value) {
  if (AnimatorRuntime* rt = live())
    if (ParamValue* p = rt->parameter(name, ParamType::Float)) p->f = value;
}

float Animator::getFloat(std::string_view name) const {
  AnimatorRuntime* rt = live();
  ParamValue* p = rt ? rt->parameter(name, ParamType::Float) : nullptr;
  return p ? p->f : 0.0f;
}

void Animator::setInt(std::string_view name, int value) {
  if (AnimatorRuntime* rt = live())
    if (ParamValue* p = rt->parameter(name, ParamType::Int)) p->i = value;
}

int Animator::getInt(std::string_view name) const {
  AnimatorRuntime* rt = live();
  ParamValue* p = rt ? rt->parameter(name, ParamType::Int) : nullptr;
  return p ? p->i : 0;
}

void Animator::setBool(std::string_view name, bool value) {
  if (AnimatorRuntime* rt = live())
    if (ParamValue* p = rt->parameter(name, ParamType::Bool)) p->b = value;
}

bool Animator::getBool(std::string_view name) const {
  AnimatorRuntime* rt = live();
  ParamValue* p = rt ? rt->parameter(name, ParamType::Bool) : nullptr;
  return p && p->b;
}

void Animator::setTrigger(std::string_view name) {
  // Triggers share the bool slot of ParamValue; setting one only raises it, and resetTrigger
  // lowers it by hand.
  if (AnimatorRuntime* rt = live())
    if (ParamValue* p = rt->parameter(name, ParamType::Trigger)) p->b = true;
}

void Animator::resetTrigger(std::string_view name) {
  if (AnimatorRuntime* rt = live())
    if (ParamValue* p = rt->parameter(name, ParamType::Trigger)) p->b = false;
}

// ---- layers and states ----

int Animator::layerCount() const { return controller.data ? int(controller.data->layers.size()) : 0; }

std::string Animator::getLayerName(int layer) const {
  AnimatorRuntime* rt = live();
  // The check has to come first, since the index goes straight into the vector.
  return rt && rt->checkLayer(layer, "getLayerName") ? controller.data->layers[size_t(layer)].name : std::string();
}

// Reads the controller directly, so without one it returns -1 and logs no warning. If two layers
// share a name, the first wins.
int Animator::getLayerIndex(std::string_view name) const {
  for (int i = 0; i < layerCount(); ++i)
    if (controller.data->layers[size_t(i)].name == name) return i;
  return -1;
}

void Animator::setLayerWeight(int layer, float weight) {
  AnimatorRuntime* rt = live();
  if (!rt || !rt->checkLayer(layer, "setLayerWeight") || layer == 0) return;  // the base layer always counts fully
  // Limits the weight to 0 to 1, so 1.5 is stored as 1.
  rt->layer(layer).weight = clamp01(weight);
}

float Animator::getLayerWeight(int layer) const {
  AnimatorRuntime* rt = live();
  if (!rt || !rt->checkLayer(layer, "getLayerWeight")) return 0;
  // Layer 0 reports 1 whatever its stored weight, matching setLayerWeight, which ignores that
  // layer.
  return layer == 0 ? 1.0f : rt->layer(layer).weight;
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) const {
  AnimatorRuntime* rt = live();
  if (!rt || !rt->checkLayer(layer, "getCurrentAnimatorStateInfo")) return {};
  return rt->info(layer, rt->layer(layer).current);
}

AnimatorStateInfo Animator::getNextAnimatorStateInfo(int layer) const {
  AnimatorRuntime* rt = live();
  // Outside a transition the answer is a default-constructed info, so callers that need to tell
  // the cases apart ask isInTransition.
  if (!rt || !rt->checkLayer(layer, "getNextAnimatorStateInfo") || !rt->layer(layer).inTransition) return {};
  return rt->info(layer, rt->layer(layer).next);
}

bool Animator::isInTransition(int layer) const {
  AnimatorRuntime* rt = live();
  return rt && rt->checkLayer(layer, "isInTransition") && rt->layer(layer).inTransition;
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
  int found = -1;
  // findState puts the state's index into found; if it fails, the request is dropped and the
  // current state plays on.
  if (AnimatorRuntime* rt = live(); rt && rt->findState(state, 0, layer, found)) rt->play(layer, found, normalizedTime);
}

void Animator::play(int stateHash, int layer, float normalizedTime) {
  int found = -1;
  // The same lookup by hash: the name is left empty here, where the overload above passes 0 as the
  // hash.
  if (AnimatorRuntime* rt = live(); rt && rt->findState({}, stateHash, layer, found))
    rt->play(layer, found, normalizedTime);
}

void Animator::crossFade(std::string_view state, float duration, int layer, float normalizedTime) {
  int found = -1;
  if (AnimatorRuntime* rt = live(); rt && rt->findState(state, 0, layer, found))
    rt->crossFade(layer, found, duration, normalizedTime);
}

void Animator::crossFade(int stateHash, float duration, int layer, float normalizedTime) {
  int found = -1;
  if (AnimatorRuntime* rt = live(); rt && rt->findState({}, stateHash, layer, found))
    rt->crossFade(layer, found, duration, normalizedTime);
}

// ---- bones ----

Transform* Animator::getBoneTransform(HumanBone role) const {
  if (!rig.data || !rig.data->has(role)) return nullptr;
  // The rig stores a path for each role, which is searched from this animator's own transform, so
  // the same rig can serve many characters.
  return transform().find(rig.data->path(role));
}

bool Animator::isHuman() const { return rig.data != nullptr; }

Vec3 Animator::bodyPosition() const {
  Transform* hips = getBoneTransform(HumanBone::Hips);
  // Without a rig or a hips bone, the object's own position stands in.
  return hips ? hips->position() : transform().position();
}

void Animator::rebind() {
  if (AnimatorRuntime* rt = live()) rt->bind();
}

// ---- lifecycle ----

void Animator::onEnable() { service().add(*this); }
void Animator::onDisable() { service().remove(*this); }
// Also covers destruction after onDisable: the slot is then already -1 and remove() does nothing.
void Animator::onDestroy() { service().remove(*this); }

void Animator::inspect(Value& out) const {
  // Tested here rather than through live(), so inspecting an animator without a controller logs no
  // warning and adds no entry.
  if (!controller.data) return;
  AnimatorRuntime& rt = runtime();
  Value::List layers;
  for (int i = 0; i < layerCount(); ++i) {
    const AnimLayer& def = controller.data->layers[size_t(i)];
    const LayerPlay& play = rt.layer(i);
    Value layer;
    layer.set("name", def.name);
    // Reports the effective weight, as getLayerWeight does: 1 for the base layer.
    layer.set("weight", double(i == 0 ? 1.0f : play.weight));
    layer.set("state", def.states[size_t(play.current.state)].fullPath);
    layer.set("normalizedTime", play.current.time);
    // The next state is written only during a transition, so a missing key means that none is
    // running.
    if (play.inTransition) layer.set("next", def.states[size_t(play.next.state)].fullPath);
    layers.push_back(std::move(layer));
  }
  Value animator;
  animator.set("controller", controller.name);
  animator.set("layers", std::move(layers));
  out.set("animator", std::move(animator));
}

void Animator::describe(TypeInfo<Animator>& t) {
  // Setting this field directly works as well as setController, because runtime() compares the
  // controller pointer at each use.
  t.field("controller", &Animator::controller);
  t.field("rig", &Animator::rig);
  t.field("applyRootMotion", &Animator::applyRootMotion);
  t.field("speed", &Animator::speed);
}

SEA_REGISTER(Animator);

}  // namespace sea
