// XTest events for the acceptance tests' real windows.
#include "XInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace sea::testing {

XInput::XInput() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) {
    problem_ = "no X display to send input to (DISPLAY)";
    return;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) problem_ = "the X server has no XTest";
}

XInput::~XInput() {
  if (display_) XCloseDisplay(display_);
}

// The server queues XTest's events for its input processing, which runs
// before it takes the next request: the second round trip returns once the
// events have gone out to the game.
void XInput::sync() {
  XSync(display_, False);
  XSync(display_, False);
}

void XInput::moveTo(int x, int y) {
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  sync();
}

void XInput::moveBy(int dx, int dy) {
  XTestFakeRelativeMotionEvent(display_, dx, dy, CurrentTime);
  sync();
}

void XInput::key(const std::string& name, bool down) {
  ::KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(name.c_str()));
  XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
  sync();
}

void XInput::tap(const std::string& name) {
  key(name, true);
  key(name, false);
}

void XInput::button(int number, bool down) {
  XTestFakeButtonEvent(display_, unsigned(number), down ? True : False, CurrentTime);
  sync();
}

void XInput::click(int number) {
  button(number, true);
  button(number, false);
}

}  // namespace sea::testing
