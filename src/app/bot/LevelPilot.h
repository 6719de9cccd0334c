// The bot's hands for one level: from the level's route and what the scene
// holds now, the input a player would hold for the next frame. It follows
// the route's points, then heads for the current goal: drives into an open
// destination, runs into a stop and waits there until the stop lets the
// boat go, circles a hunting ground dropping fire until the hunt's target
// is met, and holds still while there is nothing to do (a cut scene, a
// closed destination). Sharks that come for the boat are hunted by circling
// their ground, so that they swim into the fire it leaves behind. Sharks
// that keep to a loop are hunted from a post just inside the loop, the
// boat's stern to it: each barrel falls on their way. The boat waits
// outside until no shark is near where it crosses the loop.
//
// At a route point marked ashore it drives on until the boat runs aground
// (or reaches the point), taps the leave-boat button, and walks from there
// to the rest of the route and the level's open destination, keeping out of
// the hunters' reach. On foot it plays as a person does with the pointer
// locked: keys (W walks, left shift runs, E uses, Tab opens the inventory
// and the crafting window, B boards) and the mouse's motion (turning and
// looking up and down); a click at a screen point only while a window has
// freed the pointer. At a point marked aboard it walks back to the boat,
// presses B, and backs the boat off the beach before it drives on. On foot
// it takes what lies at a point marked pick (walks up, looks at it, presses
// E) and crafts at the crafting window where the route says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/bot/Helm.h"
#include "app/bot/LevelPlan.h"
#include "app/bot/LevelScene.h"
#include "app/bot/Stride.h"
#include "platform/input.h"

namespace sea {

// The names the bot drives the boat with, as a player's keys and pad do.
inline constexpr const char* kThrottleAxis = "Vertical";
inline constexpr const char* kSteerAxis = "Horizontal";
// And on foot, the keys a person's hands use: walk, run, use, the inventory, board.
inline constexpr KeyCode kWalkKey = KeyCode::W;
inline constexpr KeyCode kRunKey = KeyCode::LeftShift;
inline constexpr KeyCode kUseKey = KeyCode::E;
inline constexpr KeyCode kInventoryKey = KeyCode::Tab;
inline constexpr KeyCode kBoardKey = KeyCode::B;
inline constexpr KeyCode kFootKeys[] = {kWalkKey, kRunKey, kUseKey, kInventoryKey, kBoardKey};
// Pixels of mouse motion for one unit of the look the bot wants ("Mouse X"
// reads 0.1 a pixel): the gain of its hand on the mouse.
inline constexpr float kMousePixelsPerLook = 10;

using HeldInput = std::vector<std::pair<std::string, float>>;
using HeldKeys = std::vector<std::pair<KeyCode, bool>>;

struct PilotOrder {
  PilotOrder(HeldInput h = {}) : held(std::move(h)) {}  // implicit: most orders only hold input
  HeldInput held;
  HeldKeys keys;              // keys held (true) or let go for the next frame
  Vec2 mouse;                 // the mouse's motion over the next frame, pixels (y up)
  std::optional<Vec2> click;  // a tap at this screen point (from the bottom-left) before the frame
};

class LevelPilot {
 public:
  LevelPilot(LevelScene& scene, LevelPlan plan);

  // `deltaTime`: the game time of the frame that just ran.
  PilotOrder decide(int64_t frame, double deltaTime);

 private:
  // The way to the post on a loop: from far out, through a gate just
  // outside the loop, in to the post, all on one line towards the loop's centre.
  struct Post {
    bool set = false;
    enum class Leg { Out, Gate, In } leg = Leg::Out;
    Vec3 far, gate, crossing, post, inward;
  };
  PilotOrder huntFromPost(const Transform& hull, const std::vector<Vec3>& loop, int64_t frame);

  PilotOrder hold(float throttle, float steer, bool fire) const;
  struct FootOrder {
    StrideOrder stride;
    float pitch = 0;  // look units up (+) or down
    bool use = false;
    bool inventory = false;
    bool board = false;
  };
  PilotOrder onFoot(const FootOrder& order) const;
  // A walk with the view levelled.
  FootOrder striding(const StrideOrder& order) const;
  PilotOrder pickUp(const Transform& player, const RoutePoint& point);
  PilotOrder craft(const RoutePoint& point, int64_t frame);
  void nextPoint();
  // On the boat at an ashore point: on to the point until the boat runs
  // aground, then the tap that leaves it.
  PilotOrder land(const Transform& hull, Vec3 point, int64_t frame);
  PilotOrder walk(const Transform& player, const Goal& goal, int64_t frame);
  // `order` with a tap on `button` added, unless one went in lately.
  PilotOrder tap(SceneObject* button, PilotOrder order, int64_t frame);
  // A point on the circle round the hunting ground a little ahead of the boat.
  static Vec3 huntingCircle(Vec3 centre, Vec3 boat);

  LevelScene& scene_;
  LevelPlan plan_;
  Helm helm_;
  Stride stride_;
  bool goesAshore_ = false;  // the route has an ashore point: the foot's input is held too
  int aground_ = 0;          // frames the boat has barely moved near the ashore point
  int64_t lastTap_ = -1;
  Vec3 boatLeftAt_;          // where the player left the boat
  Vec3 boardedAt_;           // where the boat was boarded again
  int backingOff_ = 0;       // frames left to back the boat off the beach after boarding
  int stepFrames_ = 0;       // frames spent on the route point taken on foot (a pick, a craft)
  size_t routeIndex_ = 0;
  Post post_;
  Vec3 velocity_, lastAt_;
  bool hasLastAt_ = false;
};

}  // namespace sea
