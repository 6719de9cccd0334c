// A person's hands and eyes for the tests that play ashore in a window.
#include "PersonAshore.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "DrawingChildren.h"

namespace sea::testing {

namespace {
constexpr float kDegrees = 180.0f / 3.14159265f;
// Brings an angle into -180 … 180, so a turn takes the short way round: 350 becomes -10.
float wrap(float degrees) { return std::remainder(degrees, 360.0f); }
float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
}  // namespace

void PersonAshore::SetUpTestSuite() {
  // One display serves every test of a suite through the static pointer; the hands and the game
  // session are made anew for each test.
  display_ = new VirtualDisplay(/*privateServer=*/true);
  prepareDrawingChildren();
}

void PersonAshore::TearDownTestSuite() {
  delete display_;
  display_ = nullptr;
}

void PersonAshore::SetUp() {
  // A fatal failure here keeps the test's body from running, so no test goes on without a display.
  ASSERT_TRUE(display_->problem().empty()) << display_->problem();
  hands_ = std::make_unique<XPerson>();
  ASSERT_TRUE(hands_->problem().empty()) << hands_->problem();
}

void PersonAshore::start() {
  drive_ = std::make_unique<DriverProcess>(
      SEA_GAME_BINARY, std::vector<std::string>{"--window", "--content", SEA_CONTENT_DIR, "--profile",
                                                profile_.path().string(), "--frame-time", "0.1"});
  std::optional<ScreenBox> shown;
  // The lambda also stores the box it finds. On a timeout the assertion returns before the empty
  // optional is read, and window_ keeps its old value.
  ASSERT_TRUE(XPerson::waitFor([&] { return (shown = hands_->windowSized(1280, 720)).has_value(); }, 20));
  window_ = *shown;
  // The pointer rests in the window, as a person's hand on the mouse.
  hands_->moveTo({window_.x + 640, window_.y + 360});
}

void PersonAshore::frames(int n) { send("step " + std::to_string(n)); }

void PersonAshore::run(double seconds) { send("run " + std::to_string(seconds)); }

Vec3 PersonAshore::where(const std::string& path) {
  nlohmann::json got = send("get " + path);
  // A failed query gives a default position and no test failure, so a mistyped path shows up only
  // in what the caller does next.
  if (!got["ok"]) return {};
  return {got["position"][0].get<float>(), got["position"][1].get<float>(), got["position"][2].get<float>()};
}

ScreenPoint PersonAshore::middleOf(const std::string& path) {
  nlohmann::json got = send("get " + path);
  EXPECT_TRUE(got.contains("rect")) << path << ": " << got;
  if (!got.contains("rect")) return {};
  auto r = got["rect"];
  // The game's rectangles run up from the window's bottom; the screen's down from its top.
  const float x = r[0].get<float>() + r[2].get<float>() / 2, y = r[1].get<float>() + r[3].get<float>() / 2;
  // With the window at (0, 0), 720 high, a rect {100, 50, 200, 40} has its middle at (200, 70) and
  // gives the screen point (200, 650).
  return {window_.x + int(std::lround(x)), window_.y + window_.height - int(std::lround(y))};
}

void PersonAshore::clickOn(const std::string& path) {
  hands_->moveTo(middleOf(path));
  // The pointer's motion gets a frame of its own before the button goes down.
  frames(1);
  hands_->click();
  frames(2);
}

int PersonAshore::carried(const std::string& item) {
  return send("call " + kFootPlayer + "/Inventory InventoryController GetItemCount \"" + item + "\"")["result"];
}

std::string PersonAshore::textOf(const std::string& path) { return send("get " + path).value("text", ""); }

float PersonAshore::yaw() { return send("get " + kFootPlayer)["rotation"][1].get<float>(); }

float PersonAshore::pitchDown() { return wrap(send("get " + kFootCamera)["rotation"][0].get<float>()); }

void PersonAshore::turnTo(Vec3 at) {
  for (int i = 0; i < 40; ++i) {
    Vec3 from = where(kFootPlayer);
    // atan2(x, z) measures the heading from +Z towards +X. 30 degrees off asks for 150 pixels; the
    // 400 pixel limit is 80 degrees a frame, so a half turn takes about three. The loop measures
    // afresh after each frame and gives up silently after 40.
    float off = wrap(std::atan2(at.x - from.x, at.z - from.z) * kDegrees - yaw());
    if (std::abs(off) < 1.5f) return;
    hands_->moveMouse(int(std::lround(std::clamp(off / kDegreesPerPixel, -400.0f, 400.0f))), 0);
    frames(1);
  }
}

void PersonAshore::lookAt(Vec3 at) {
  turnTo(at);
  for (int i = 0; i < 40; ++i) {
    Vec3 eye = where(kFootCamera);
    // Positive when the eye is above the target, to match pitchDown: 2 m higher and 2 m away wants
    // 45 degrees.
    float want = std::atan2(eye.y - at.y, flatDistance(eye, at)) * kDegrees;
    float off = want - pitchDown();
    if (std::abs(off) < 1) return;
    hands_->moveMouse(0, int(std::lround(std::clamp(off / kDegreesPerPixel, -300.0f, 300.0f))));
    frames(1);
  }
}

void PersonAshore::walkTo(Vec3 at, float within) {
  turnTo(at);
  hands_->pressKey("w");
  // At 0.1 s a frame this walks for at most 20 s. A blocked player ends the loop without a
  // failure, and W is released either way.
  for (int i = 0; i < 200 && flatDistance(where(kFootPlayer), at) > within; ++i) {
    Vec3 from = where(kFootPlayer);
    float off = wrap(std::atan2(at.x - from.x, at.z - from.z) * kDegrees - yaw());
    hands_->moveMouse(int(std::lround(std::clamp(off / kDegreesPerPixel, -100.0f, 100.0f))), 0);
    frames(1);
  }
  hands_->releaseKey("w");
  run(0.3);  // the walk settles
}

void PersonAshore::takeAtThePrompt(const std::string& path, float within, const std::string& prompt) {
  // Read once, before the walk: a thing that moves meanwhile is not followed.
  const Vec3 at = where(path);
  walkTo(at, within);
  lookAt(at);
  EXPECT_EQ(textOf("/FPSCanvas/HUD/Prompt"), prompt) << path;
  hands_->tap("e");
  frames(3);
}

void PersonAshore::playLevel(int index) {
  // Set before the load, so that the scene starts with this level chosen.
  send("setglobal PlayerPositionManager.currentLevel " + std::to_string(index));
  ASSERT_TRUE(send("load gameplay")["ok"]);
  frames(3);
  clickOn("/Canvas/ObjectivePanel/StartButton");
  // The cover goes once the level's set-up has put the boat at its start.
  for (int i = 0; i < 60 && send("get /Canvas/BlockOut")["active"]; ++i) frames(1);
}

void PersonAshore::driveAshore() {
  // Full ahead until the leave-boat button comes up (land under the bow), then ashore.
  hands_->pressKey("w");
  // An answer without the field counts as not interactable. After 200 frames the wait ends without
  // a failure and the click is made anyway.
  for (int i = 0; i < 200 && !send("get /Canvas/BoatToManButton").value("interactable", false); ++i) frames(1);
  hands_->releaseKey("w");
  run(0.5);
  clickOn("/Canvas/BoatToManButton");
  frames(4);
}

}  // namespace sea::testing
