// A person at an X display, for the window tests: keys pressed and let go
// (or held), the mouse moved or put on a point and its left button pressed,
// through XTest, as a keyboard and a mouse send them;
// where the pointer is (while a game holds it, it stays inside the game's
// window however far the mouse goes); where a window lies; and the screen's
// pixels as the person sees them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Picture.h"

struct _XDisplay;

namespace sea::testing {

struct ScreenPoint {
  int x = 0, y = 0;  // pixels from the screen's top-left corner
};

struct ScreenBox {
  int x = 0, y = 0, width = 0, height = 0;  // from the screen's top-left corner
  bool contains(ScreenPoint p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

class XPerson {
 public:
  // Opens the display in DISPLAY; problem() says why when it cannot.
  XPerson();
  ~XPerson();
  XPerson(const XPerson&) = delete;
  XPerson& operator=(const XPerson&) = delete;
  const std::string& problem() const { return problem_; }

  // A press and release of the key with this X key name ("Escape", "F1").
  void tap(const std::string& keyName);
  // The key held down, and let go again.
  void pressKey(const std::string& keyName);
  void releaseKey(const std::string& keyName);
  // The mouse moved by (dx, dy) pixels, in steps of at most 20 pixels.
  void moveMouse(int dx, int dy);
  // The pointer put on a point of the screen.
  void moveTo(ScreenPoint p);
  // The left button: pressed and let go, or held down, and let go again.
  void click();
  void pressButton();
  void releaseButton();
  ScreenPoint pointer();
  ScreenBox screen();
  // The shown top-level window of this size, if there is one.
  std::optional<ScreenBox> windowSized(int width, int height);
  // The pixel at a point of the screen.
  Pixel pixel(ScreenPoint p);

  // Asks `done` every tenth of a second for at most `seconds`; its last answer.
  static bool waitFor(const std::function<bool()>& done, double seconds);

 private:
  void key(const std::string& keyName, bool down);
  void button(bool down);
  _XDisplay* display_ = nullptr;
  std::string problem_;
};

}  // namespace sea::testing
