// Attaching, moving and pressing SDL's virtual game controller.
#include "engine/window/VirtualPad.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>

namespace sea {

// SDL hands back a device index when it attaches the pad and a handle when it opens it. Only the
// handle is kept, because indices shift as other devices come and go.
VirtualPad::VirtualPad() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "virtual pad";
  const int deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
  if (deviceIndex < 0) throw std::runtime_error(std::string("cannot attach a virtual pad: ") + SDL_GetError());
  joystick_ = SDL_JoystickOpen(deviceIndex);
  // A constructor that throws gets no destructor call, so the attached device is detached here.
  // SDL's reason is copied first, since the detach may replace it.
  if (!joystick_) {
    std::string why = SDL_GetError();
    SDL_JoystickDetachVirtual(deviceIndex);
    throw std::runtime_error("cannot open the virtual pad: " + why);
  }
  // Triggers rest at 0, not halfway.
  for (SDL_GameControllerAxis t : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
    SDL_JoystickSetVirtualAxis(joystick_, t, 0);
}

VirtualPad::~VirtualPad() {
  // The instance id must be read while the handle is still open. It then finds the pad's present
  // device index, which detaching asks for.
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
  SDL_JoystickClose(joystick_);
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

bool VirtualPad::setAxis(std::string_view name, float value, std::string& why) {
  SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(std::string(name).c_str());
  if (axis == SDL_CONTROLLER_AXIS_INVALID) {
    why = "unknown pad axis '" + std::string(name) + "' (leftx, lefty, rightx, righty, lefttrigger, righttrigger)";
    return false;
  }
  const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  // NaN fails every comparison and would slip through the range tests alone, hence the finite
  // check. A refusal leaves the pad as it was.
  if (!std::isfinite(value) || value > 1 || value < (trigger ? 0 : -1)) {
    why = std::string("a pad axis goes from ") + (trigger ? "0" : "-1") + " to 1";
    return false;
  }
  // Scales to SDL's signed 16-bit range: 1 gives 32767, -1 gives -32767 and 0.5 gives 16384
  // (16383.5 rounded away from zero).
  SDL_JoystickSetVirtualAxis(joystick_, axis, Sint16(std::lround(value * 32767)));
  return true;
}

// The view need not end in a null, so the name is copied into a string for SDL. `why` is written
// only on refusal.
bool VirtualPad::setButton(std::string_view name, bool held, std::string& why) {
  SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
  if (button == SDL_CONTROLLER_BUTTON_INVALID) {
    why = "unknown pad button '" + std::string(name) + "' (a, b, x, y, back, start, leftshoulder, rightshoulder, ...)";
    return false;
  }
  SDL_JoystickSetVirtualButton(joystick_, button, held ? SDL_PRESSED : SDL_RELEASED);
  return true;
}

}  // namespace sea
