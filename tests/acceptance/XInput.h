// A person's hands on the X server for tests that play in a real window:
// XTest's key, button and pointer events, which the window system delivers
// to the game as it delivers a keyboard's and a mouse's. Keys are X key
// names ("w", "Tab", "Shift_L"); points are screen pixels from the top left.
#pragma once

#include <string>

struct _XDisplay;

namespace sea::testing {

class XInput {
 public:
  // On the display in DISPLAY; problem() says why when there is none.
  XInput();
  ~XInput();
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;

  const std::string& problem() const { return problem_; }
  void moveTo(int x, int y);
  // A relative motion, as a mouse moved on the desk.
  void moveBy(int dx, int dy);
  void key(const std::string& name, bool down);
  void tap(const std::string& name);
  // 1 left, 2 middle, 3 right.
  void button(int number, bool down);
  void click(int number = 1);

 private:
  // Every event sent so far has reached the server, so the game's next pump sees it.
  void sync();
  _XDisplay* display_ = nullptr;
  std::string problem_;
};

}  // namespace sea::testing
