// The input service (Engine::input()): each frame it polls its sources —
// the scripted one it owns, and any device added later (keyboard, mouse,
// gamepad, on-screen controls) — and reads every named axis and button
// through the mapping of content/input.json, with per-frame edges for
// buttons and keys. It also keeps the pointer's visibility and lock for the
// window to apply. platform/input.h is how scripts reach it.
#pragma once

#include <bitset>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NameMap.h"
#include "engine/input/AxisBindings.h"
#include "engine/input/InputMapping.h"
#include "engine/input/InputSource.h"
#include "platform/settings.h"

namespace sea {

class Log;
class ScriptedInput;

class InputService {
 public:
  // `mappingFile` empty or absent: no mapping; only names set directly have values.
  InputService(Log& log, const std::filesystem::path& mappingFile);
  ~InputService();

  // Replaces the mapping by the file's; when the file is broken the reason
  // is logged, false is answered and the mapping stays as it was.
  bool loadMapping(const std::filesystem::path& file);
  // The player's bindings over the file's mapping (engine/input/Rebinding.h).
  void setBindings(std::vector<KeyBinding> bindings);
  // The mapping in force: the file's with the player's bindings.
  const InputMapping& mapping() const { return mapping_; }
  // How the view turns: mouse motion and the right stick (gamepad axes 2
  // and 3) are scaled by `sensitivity`, and their up and down flipped with
  // `invertY`.
  void setLook(float sensitivity, bool invertY);

  ScriptedInput& scripted() { return *scripted_; }
  // Holds a named axis or button (the driver's `input NAME VALUE`).
  void set(std::string_view name, float value);
  // Devices poll after the scripted source, in the order added.
  void addSource(InputSource& source);
  void removeSource(InputSource& source);

  // At the start of each frame, with the frame's real time.
  void beginFrame(double realSeconds);

  float value(std::string_view name) const;
  float rawValue(std::string_view name) const;
  bool held(std::string_view name) const;
  bool pressedThisFrame(std::string_view name) const;
  bool releasedThisFrame(std::string_view name) const;

  bool keyHeld(KeyCode key) const { return test(keys_, key); }
  bool keyPressedThisFrame(KeyCode key) const { return test(keys_, key) && !test(previousKeys_, key); }
  bool keyReleasedThisFrame(KeyCode key) const { return !test(keys_, key) && test(previousKeys_, key); }
  Vec2 pointer() const { return pointer_; }

  // Hidden while a holder keeps the pointer locked.
  bool cursorVisible() const { return cursorVisible_ && !lockHeld(); }
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }
  bool cursorLocked() const { return cursorLocked_ || lockHeld(); }
  void setCursorLocked(bool locked) { cursorLocked_ = locked; }
  // A component that keeps the pointer locked while it plays (platform/input.h).
  void holdCursorLock(const Component& by);
  void releaseCursorLock(const Component& by);

 private:
  struct NameState {
    const std::vector<AxisBinding>* bindings = nullptr;  // the mapping's, or none for a name only held directly
    std::vector<float> smoothed;  // per binding of the name
    float value = 0, raw = 0;
    bool held = false, heldBefore = false;
  };
  static bool test(const std::bitset<kKeyCodeCount>& keys, KeyCode k) {
    return int(k) > 0 && int(k) < kKeyCodeCount && keys.test(size_t(k));
  }
  // The name's state, or nullptr (logged once) when nothing maps or sets it.
  const NameState* find(std::string_view name) const;
  // A holder of the lock is alive and plays.
  bool lockHeld() const;
  struct LockHolder {
    std::weak_ptr<const void> alive;
    const Component* by = nullptr;
  };

  // Points every mapped name's state at its bindings in mapping_.
  void rebuildNames();
  // The binding's value with the look settings applied.
  BindingValue looked(const AxisBinding& b, BindingValue v) const;

  Log& log_;
  InputMapping fileMapping_, mapping_;
  std::vector<KeyBinding> bindings_;
  float lookSensitivity_ = 1;
  bool invertY_ = false;
  std::unique_ptr<ScriptedInput> scripted_;
  std::vector<InputSource*> sources_;
  NameMap<NameState> names_;
  // What the sources hold this frame and held the last, and whether every
  // name read then as it will go on reading while they hold the same
  // (smoothing at rest, no button pressed or released): a frame like that
  // changes nothing.
  RawInput reading_, lastRead_;
  bool resting_ = false;
  std::bitset<kKeyCodeCount> keys_, previousKeys_;
  Vec2 pointer_;
  bool cursorVisible_ = true;
  bool cursorLocked_ = false;
  std::vector<LockHolder> lockHolders_;
  mutable std::set<std::string, std::less<>> reportedUnknown_;
};

}  // namespace sea
