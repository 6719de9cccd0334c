// Pointer, button and key events through XTest.
#include "RealInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace sea::testing {

// A failure here doesn't throw: it leaves a reason in problem_, and while that is set the input
// methods return without sending.
RealInput::RealInput() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) {
    problem_ = "no X display to send input to (DISPLAY)";
    return;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  // The display stays open even without the extension; the destructor closes it.
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) problem_ = "the X display has no XTest";
}

RealInput::~RealInput() {
  if (display_) XCloseDisplay(display_);
}

void RealInput::moveTo(int x, int y) {
  if (!problem_.empty()) return;
  // Screen -1 is the one the pointer is on; CurrentTime is 0, here a delay of no milliseconds.
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  // Without this the event could wait in Xlib's buffer; XSync returns once the server has
  // processed it.
  XSync(display_, False);
}

void RealInput::button(bool down) {
  if (!problem_.empty()) return;
  XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
  XSync(display_, False);
}

void RealInput::pressButton() { button(true); }
void RealInput::releaseButton() { button(false); }

void RealInput::click() {
  button(true);
  button(false);
}

void RealInput::key(const char* name, bool down) {
  if (!problem_.empty()) return;
  // A keycode names a physical key, so "B" presses the same key as "b", without Shift.
  KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(name));
  XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
  XSync(display_, False);
}

void RealInput::pressKey(const char* name) { key(name, true); }
void RealInput::releaseKey(const char* name) { key(name, false); }

void RealInput::tapKey(const char* name) {
  key(name, true);
  key(name, false);
}

}  // namespace sea::testing
