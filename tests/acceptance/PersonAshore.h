// What the tests of a person playing ashore share: a `sharksea drive
// --window` session on a private X server, the person's hands on it
// (keys, mouse buttons, mouse motion: testing/XPerson.h) and the ways a person reads
// the screen and turns and walks with them. The driver only sets things up
// (an enemy brought near, the player put in the fire) and reads the game's state.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "VirtualDisplay.h"
#include "XPerson.h"
#include "platform/math.h"
#include "support/TestEngine.h"

namespace sea::testing {

inline const std::string kFootPlayer = "/FirstPersonPlayer";
inline const std::string kFootCamera = "/FirstPersonPlayer/Head/Bob/Camera";
inline const std::string kHands = "/FirstPersonPlayer/Head/Bob/Camera/Hands";
inline const std::string kBagWindow = "/FPSCanvas/HUD/Inventory/Window";

class PersonAshore : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  // A window session; frames of 1/10 s (the longest the window's own loop
  // plays) keep the pictures few.
  void start();
  nlohmann::json send(const std::string& line) { return drive_->send(line); }
  void frames(int n);
  void run(double seconds);
  Vec3 where(const std::string& path);
  // The middle of a UI object's rectangle, in X's screen pixels (from the top left).
  ScreenPoint middleOf(const std::string& path);
  // Points the X pointer at a UI object and clicks it, as a person does.
  void clickOn(const std::string& path);
  int carried(const std::string& item);
  std::string textOf(const std::string& path);

  // The player's heading and the view's pitch (down positive), in degrees.
  float yaw();
  float pitchDown();
  // Turns with the mouse until the player faces `at`, level or looking down at it.
  void turnTo(Vec3 at);
  void lookAt(Vec3 at);
  // Holds W, steering with the mouse, until the player stands within `within` of `at`.
  void walkTo(Vec3 at, float within);
  // Walks up to the thing at `path`, looks at it, expects the prompt and presses E.
  void takeAtThePrompt(const std::string& path, float within, const std::string& prompt);
  // Starts a gameplay level (0-based) and closes its objective panel with a click.
  void playLevel(int index);
  // Drives the boat straight ahead with W until there is land under its bow, and clicks 上岸.
  void driveAshore();

  static inline VirtualDisplay* display_ = nullptr;
  TempDir profile_;
  std::unique_ptr<XPerson> hands_;
  std::unique_ptr<DriverProcess> drive_;
  ScreenBox window_;  // the game's window on the screen
};

// Degrees of turn for a pixel of mouse motion: "Mouse X" reads 0.1 a pixel,
// the player turns 2 degrees a unit.
inline constexpr float kDegreesPerPixel = 0.2f;

}  // namespace sea::testing
