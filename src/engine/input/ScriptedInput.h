// Input held by name: the driver's `input NAME VALUE`, recorded input and
// (later) the desktop's devices all set values here; scripts read them
// through platform/input.h. Pressed / released edges are per frame.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace sea {

class ScriptedInput {
 public:
  // Holds `name` at `value` until changed (buttons: non-zero is held).
  void set(std::string_view name, float value);
  float value(std::string_view name) const;
  bool held(std::string_view name) const { return value(name) != 0.0f; }
  bool pressedThisFrame(std::string_view name) const;
  bool releasedThisFrame(std::string_view name) const;
  // Called at the start of each frame: this frame's edges are measured
  // against the values held at the start of the previous frame.
  void beginFrame();
  const std::map<std::string, float, std::less<>>& values() const { return now_; }

 private:
  std::map<std::string, float, std::less<>> now_, frameStart_, previousFrame_;
};

}  // namespace sea
