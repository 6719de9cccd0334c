// What the level table says about the way through each level, for the bot:
// the level's time and its route, a list of points the boat passes in
// order before it heads for the level's current destination (round the
// reef of level 2, for one). A point marked "ashore" is where the player
// leaves the boat and goes on on foot; a point {"aboard": true} (it needs
// no place) is where the player walks back to the boat, where it was left,
// and boards it again. On foot, a point with "pick": true is where
// something lies to be taken (walked up to, looked at, the interact button
// pressed), and {"craft": "Arrow"} crafts one of that item at the crafting
// window. The routes are the "routes" list of
// content/levels.json, one per level index:
//
//   "routes": [[], [{"at": [360, 60]}, {"at": [360, 130]}], …,
//              [{"at": [1600, 100], "ashore": true}], …,
//              [{"at": [2800, 120], "ashore": true}, {"at": [2800, 104]}, {"aboard": true}, …]]
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/math.h"

namespace sea {

struct RoutePoint {
  Vec3 at;             // y is 0: the sea
  bool ashore = false;
  bool aboard = false;  // back to the boat (`at` is not used)
  bool pick = false;    // take what lies at `at`
  std::string craft;    // craft one of this item (`at` is not used)
};

struct LevelPlan {
  int seconds = 0;                // the level's time; 0 when the table has none
  std::vector<RoutePoint> route;  // may be empty: straight for the destination
};

struct LevelPlans {
  std::vector<LevelPlan> byIndex;  // level index 0 … 9
  std::string error;               // why the table could not be read (then byIndex is empty)

  // The plan of a level number 1 … 10 (an empty plan when the table has none).
  LevelPlan of(int level) const;
};

LevelPlans readLevelPlans(const std::filesystem::path& levelsFile);
// The same from the file's text; `fileName` names it in the error.
LevelPlans parseLevelPlans(const std::string& text, const std::string& fileName);

}  // namespace sea
