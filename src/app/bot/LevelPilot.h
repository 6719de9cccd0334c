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
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/bot/Helm.h"
#include "app/bot/LevelPlan.h"
#include "app/bot/LevelScene.h"

namespace sea {

// The names the bot drives the boat with, as a player's keys and pad do.
inline constexpr const char* kThrottleAxis = "Vertical";
inline constexpr const char* kSteerAxis = "Horizontal";

using HeldInput = std::vector<std::pair<std::string, float>>;

class LevelPilot {
 public:
  LevelPilot(LevelScene& scene, LevelPlan plan) : scene_(scene), plan_(std::move(plan)) {}

  // `deltaTime`: the game time of the frame that just ran.
  HeldInput decide(int64_t frame, double deltaTime);

 private:
  // The way to the post on a loop: from far out, through a gate just
  // outside the loop, in to the post, all on one line towards the loop's centre.
  struct Post {
    bool set = false;
    enum class Leg { Out, Gate, In } leg = Leg::Out;
    Vec3 far, gate, crossing, post, inward;
  };
  HeldInput huntFromPost(const Transform& hull, const std::vector<Vec3>& loop, int64_t frame);

  HeldInput hold(float throttle, float steer, bool fire) const;
  // A point on the circle round the hunting ground a little ahead of the boat.
  static Vec3 huntingCircle(Vec3 centre, Vec3 boat);

  LevelScene& scene_;
  LevelPlan plan_;
  Helm helm_;
  size_t routeIndex_ = 0;
  Post post_;
  Vec3 velocity_, lastAt_;
  bool hasLastAt_ = false;
};

}  // namespace sea
