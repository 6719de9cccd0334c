// The input service: polling sources and reading names through the mapping.
#include "engine/input/InputService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/shell/Log.h"
#include "engine/core/data/SceneLoader.h"
#include "engine/input/AxisBindings.h"
#include "engine/input/Rebinding.h"
#include "engine/input/ScriptedInput.h"
#include "platform/scene.h"

namespace sea {

// Turns what the devices hold into named axis and button values once a frame; the queries then
// only read the stored result. beginFrame gathers the sources into one RawInput, runs each name's
// bindings through readBinding and looked, and lets directly held names override the outcome. Name
// states point into mapping_, so loadMapping and setBindings both finish with rebuildNames.
// Whatever makes the same input read differently has to clear resting_, or beginFrame skips the
// work. Cursor locks are kept apart from this, as a list of components with their life tokens.
InputService::InputService(Log& log, const std::filesystem::path& mappingFile)
    : log_(log), scripted_(std::make_unique<ScriptedInput>()) {
  std::error_code ec;
  if (!mappingFile.empty() && std::filesystem::exists(mappingFile, ec)) loadMapping(mappingFile);
}

InputService::~InputService() = default;

bool InputService::loadMapping(const std::filesystem::path& file) {
  std::string text, error;
  InputMapping mapping;
  if (!readSceneText(file, text, error) || !parseInputMapping(text, file.string(), mapping, error)) {
    log_.write(LogLevel::Error, "input mapping not loaded: " + error);
    return false;
  }
  // Only the file's layer is replaced; rebuildNames lays the player's bindings over it again.
  fileMapping_ = std::move(mapping);
  rebuildNames();
  return true;
}

void InputService::setBindings(std::vector<KeyBinding> bindings) {
  // Equal bindings stop here because a rebuild starts the smoothed values again from 0.
  if (bindings == bindings_) return;
  bindings_ = std::move(bindings);
  rebuildNames();
}

// A name keeps whether it was held, so that a change of bindings is no new press.
void InputService::rebuildNames() {
  mapping_ = withBindings(fileMapping_, bindings_);
  // The old states may point into the mapping just replaced, so only their held flags are read
  // below, not their bindings.
  NameMap<NameState> before = std::move(names_);
  names_.clear();
  resting_ = false;
  for (const auto& [name, bindings] : mapping_.names) {
    NameState& state = names_[name];
    if (auto old = before.find(name); old != before.end()) {
      state.held = old->second.held;
      state.heldBefore = old->second.heldBefore;
    }
    // The address of a std::map element holds until mapping_ is assigned again, which happens only
    // in this function.
    state.bindings = &bindings;
    // beginFrame indexes this in step with the bindings, so the sizes must match.
    state.smoothed.resize(bindings.size());
  }
}

void InputService::setLook(float sensitivity, bool invertY) {
  if (sensitivity == lookSensitivity_ && invertY == invertY_) return;
  lookSensitivity_ = sensitivity;
  invertY_ = invertY;
  resting_ = false;  // the same motion reads otherwise now
}

// Scales only mouse motion and gamepad axes 2 and 3. With sensitivity 2 and invertY, a mouse y
// value of 0.5 becomes -1 while an x value of 0.5 becomes 1.
BindingValue InputService::looked(const AxisBinding& b, BindingValue v) const {
  bool mouseLook = b.kind == BindingKind::Mouse && b.mouse != MouseAxis::Wheel;
  bool stickLook = b.kind == BindingKind::GamepadAxis && (b.gamepadAxis == 2 || b.gamepadAxis == 3);
  if (!mouseLook && !stickLook) return v;
  bool upDown = mouseLook ? b.mouse == MouseAxis::Y : b.gamepadAxis == 3;
  float factor = invertY_ && upDown ? -lookSensitivity_ : lookSensitivity_;
  return {v.value * factor, v.raw * factor, v.resting};
}

void InputService::set(std::string_view name, float value) { scripted_->set(name, value); }

// The service keeps a plain pointer and does not own the source, so it must be removed before it
// is destroyed.
void InputService::addSource(InputSource& source) { sources_.push_back(&source); }

void InputService::removeSource(InputSource& source) { std::erase(sources_, &source); }

void InputService::beginFrame(double realSeconds) {
  RawInput& in = reading_;
  in.clear();
  scripted_->poll(in);
  for (InputSource* s : sources_) s->poll(in);
  // The key sets move on before the early return below, so a key's pressed edge ends after one
  // frame even when the names are not read again.
  previousKeys_ = keys_;
  keys_ = in.keys;
  // Without a report from a source the last known position stays.
  if (in.pointer) pointer_ = *in.pointer;
  // lastRead_ needs no update here, being equal to this frame's input.
  if (resting_ && in == lastRead_) return;

  // Names held directly that nothing maps get a state of their own.
  for (const auto& [name, value] : in.named) names_.try_emplace(name);
  float dt = float(realSeconds);
  bool resting = true;
  for (auto& [name, state] : names_) {
    BindingValue best;
    bool held = false;
    if (state.bindings) {
      const std::vector<AxisBinding>& bindings = *state.bindings;
      for (size_t i = 0; i < bindings.size(); ++i) {
        // Each binding is read even if another wins, since reading also advances its smoothing.
        BindingValue v = looked(bindings[i], readBinding(bindings[i], in, state.smoothed[i], dt));
        // Value and raw are picked separately and may come from different bindings. On equal
        // magnitudes, such as 1 and -1, the earlier binding wins.
        if (std::abs(v.value) > std::abs(best.value)) best.value = v.value;
        if (std::abs(v.raw) > std::abs(best.raw)) best.raw = v.raw;
        held = held || bindingHeld(bindings[i], in);
        resting = resting && v.resting;
      }
    }
    state.heldBefore = state.held;
    state.value = best.value;
    state.raw = best.raw;
    state.held = held;
  }
  // A name held directly overrides its mapping while it is not 0.
  for (const auto& [name, value] : in.named) {
    if (value == 0) continue;
    // The lookup cannot fail: try_emplace above gave each directly held name a state.
    NameState& state = names_.find(name)->second;
    state.value = state.raw = value;
    state.held = true;
  }
  // After a press, held and heldBefore differ for that frame, so one more full pass must run to
  // end the edge before frames can be skipped.
  for (const auto& [name, state] : names_) resting = resting && state.held == state.heldBefore;
  resting_ = resting;
  // The swap keeps both buffers' room for names; the stale content in reading_ is cleared at the
  // next frame's start.
  std::swap(lastRead_, reading_);
}

void InputService::holdCursorLock(const Component& by) {
  // Dead holders go first, so a new component at a dead one's address is not taken for a holder
  // already listed.
  std::erase_if(lockHolders_, [](const LockHolder& h) { return h.alive.expired(); });
  for (const LockHolder& h : lockHolders_)
    if (h.by == &by) return;
  lockHolders_.push_back({by.lifeToken(), &by});
}

void InputService::releaseCursorLock(const Component& by) {
  std::erase_if(lockHolders_, [&](const LockHolder& h) { return h.alive.expired() || h.by == &by; });
}

bool InputService::lockHeld() const {
  // The token is tested before `by` is dereferenced. A disabled holder stays listed and locks
  // again once it is active.
  for (const LockHolder& h : lockHolders_)
    if (!h.alive.expired() && h.by->isActiveAndEnabled()) return true;
  return false;
}

const InputService::NameState* InputService::find(std::string_view name) const {
  auto it = names_.find(name);
  if (it != names_.end()) return &it->second;
  // insert reports true only for a name not seen before, which limits the warning to one for each
  // name.
  if (reportedUnknown_.insert(std::string(name)).second)
    log_.write(LogLevel::Warning, "input: nothing maps or sets the axis or button '" + std::string(name) +
                                      "' (content/input.json); it reads 0");
  return nullptr;
}

float InputService::value(std::string_view name) const {
  const NameState* s = find(name);
  return s ? s->value : 0.0f;
}

float InputService::rawValue(std::string_view name) const {
  const NameState* s = find(name);
  return s ? s->raw : 0.0f;
}

bool InputService::held(std::string_view name) const {
  const NameState* s = find(name);
  return s && s->held;
}

bool InputService::pressedThisFrame(std::string_view name) const {
  const NameState* s = find(name);
  return s && s->held && !s->heldBefore;
}

bool InputService::releasedThisFrame(std::string_view name) const {
  const NameState* s = find(name);
  return s && !s->held && s->heldBefore;
}

}  // namespace sea
