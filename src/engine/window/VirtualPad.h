// A gamepad made in software: SDL's virtual joystick, of the game-controller
// kind, so that SDL's controller layer opens it as it opens a pad plugged in
// and the window's input (SdlInput) reads its sticks, triggers and buttons
// the same way. Automation attaches one to play with a pad where there is
// none (the driver's `pad` commands). Needs SDL's video or controller
// subsystem running (a window open).
#pragma once

#include <string>
#include <string_view>

struct _SDL_Joystick;

namespace sea {

class VirtualPad {
 public:
  // Throws std::runtime_error with SDL's reason when it cannot be attached.
  VirtualPad();
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  // An axis by SDL's controller name ("leftx", "righty", "righttrigger", ...),
  // -1 … 1 (triggers 0 … 1); false with the reason for an unknown name or a
  // value out of range.
  bool setAxis(std::string_view name, float value, std::string& why);
  // A button by SDL's controller name ("a", "leftshoulder", "dpup", ...).
  bool setButton(std::string_view name, bool held, std::string& why);

 private:
  _SDL_Joystick* joystick_ = nullptr;
};

}  // namespace sea
