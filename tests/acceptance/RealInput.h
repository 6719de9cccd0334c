// Real input for window tests: the X server's pointer moved and its buttons
// pressed, keys pressed and let go, through the XTest extension of the
// display in DISPLAY, as a person's mouse and keyboard would. The game's
// window receives them like any other events.
#pragma once

#include <string>

struct _XDisplay;

namespace sea::testing {

class RealInput {
 public:
  RealInput();
  ~RealInput();
  RealInput(const RealInput&) = delete;
  RealInput& operator=(const RealInput&) = delete;

  // Empty when the display and its XTest extension are there; else why not.
  const std::string& problem() const { return problem_; }

  // Points on the desktop, from its top-left corner.
  void moveTo(int x, int y);
  // The left button pressed and let go where the pointer is.
  void click();
  void pressButton();
  void releaseButton();
  // A key by its X name ("Escape", "Up"): pressed, or let go, or both.
  void pressKey(const char* name);
  void releaseKey(const char* name);
  void tapKey(const char* name);

 private:
  void button(bool down);
  void key(const char* name, bool down);
  _XDisplay* display_ = nullptr;
  std::string problem_;
};

}  // namespace sea::testing
