// Keys, mouse, windows and pixels of an X display through Xlib and XTest.
#include "XPerson.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace sea::testing {

// Sends key, button and motion events through XTest on one Xlib connection, and reads the pointer,
// window places and pixels back over it. The constructor leaves a reason in problem_ when the
// display does not open or has no XTest, so a test looks at problem() before it calls anything
// that uses the display. Each event is followed by XSync, which returns once the server has
// processed the request.
XPerson::XPerson() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) {
    const char* name = std::getenv("DISPLAY");
    problem_ = "cannot open the display '" + std::string(name ? name : "") + "'";
    return;
  }
  int event, error, major, minor;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) problem_ = "the display has no XTest";
}

XPerson::~XPerson() {
  if (display_) XCloseDisplay(display_);
}

void XPerson::key(const std::string& keyName, bool down) {
  // XTest takes key codes, so the name becomes a keysym and then the key that carries it in the
  // current layout. No Shift is added for a capital letter.
  const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keyName.c_str()));
  XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
  XSync(display_, False);
}

void XPerson::tap(const std::string& keyName) {
  key(keyName, true);
  // 60 ms is between three and four frames at 60 per second, so the press lasts over several
  // frames of the game.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  key(keyName, false);
}

void XPerson::pressKey(const std::string& keyName) { key(keyName, true); }
void XPerson::releaseKey(const std::string& keyName) { key(keyName, false); }

void XPerson::moveTo(ScreenPoint p) {
  XTestFakeMotionEvent(display_, -1, p.x, p.y, CurrentTime);
  XSync(display_, False);
}

void XPerson::button(bool down) {
  XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
  XSync(display_, False);
}

void XPerson::pressButton() { button(true); }
void XPerson::releaseButton() { button(false); }

void XPerson::click() {
  button(true);
  button(false);
}

void XPerson::moveMouse(int dx, int dy) {
  while (dx != 0 || dy != 0) {
    // Each axis is cut by itself: (50, -30) goes out as (20, -20), (20, -10) and (10, 0).
    const int sx = std::clamp(dx, -20, 20), sy = std::clamp(dy, -20, 20);
    XTestFakeRelativeMotionEvent(display_, sx, sy, CurrentTime);
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    dx -= sx;
    dy -= sy;
  }
}

ScreenPoint XPerson::pointer() {
  Window root, child;
  int rootX = 0, rootY = 0, x, y;
  unsigned int buttons;
  XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &x, &y, &buttons);
  return {rootX, rootY};
}

ScreenBox XPerson::screen() {
  return {0, 0, DisplayWidth(display_, DefaultScreen(display_)), DisplayHeight(display_, DefaultScreen(display_))};
}

std::optional<ScreenBox> XPerson::windowSized(int width, int height) {
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return std::nullopt;
  std::optional<ScreenBox> found;
  // Children come in stacking order from the bottom, so of two matching windows the lower one is
  // returned.
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(display_, children[i], &a) && a.map_state == IsViewable && a.width == width &&
        a.height == height)
      found = ScreenBox{a.x, a.y, a.width, a.height};
  }
  if (children) XFree(children);
  return found;
}

Pixel XPerson::pixel(ScreenPoint p) {
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), p.x, p.y, 1, 1, AllPlanes, ZPixmap);
  // A failed read gives black, the same as a black pixel.
  if (!image) return {0, 0, 0};
  const unsigned long value = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  // Takes eight bits per channel with red highest: 0x1E90FF gives 30, 144, 255.
  return {int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff)};
}

bool XPerson::waitFor(const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // The last sleep may run past the end, so the condition is asked once more; with zero seconds it
  // is asked just here.
  return done();
}

}  // namespace sea::testing
