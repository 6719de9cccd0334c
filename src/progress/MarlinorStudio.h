// The level table: one time (whole seconds) and one objective text per
// level index, read from content/levels.json; and, where the file gives
// them ("timesOfDay"), the time of day each level opens at.
#pragma once

#include <string>
#include <vector>

#include "platform/assets.h"

namespace sea {

// A level's time of day: the hour it opens at and how fast the day runs.
struct LevelHour {
  float hour = 12;        // 0 … 24
  float dayLength = 600;  // seconds of game time a whole day takes
};

struct MarlinorStudio {
  std::vector<int> levelTimes;
  std::vector<std::string> levelObjectives;
  std::vector<LevelHour> levelHours;  // by level index; empty when the file gives none
  // A reference to the table; nothing in the game sets or reads it.
  static inline const MarlinorStudio* instance = nullptr;

  static bool fromData(const Value& data, MarlinorStudio& out, std::string& why);
};

}  // namespace sea
