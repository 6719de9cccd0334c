// The level table: one time (whole seconds) and one objective text per
// level index, read from content/levels.json.
#pragma once

#include <string>
#include <vector>

#include "platform/assets.h"

namespace sea {

struct MarlinorStudio {
  std::vector<int> levelTimes;
  std::vector<std::string> levelObjectives;
  // A reference to the table; nothing in the game sets or reads it.
  static inline const MarlinorStudio* instance = nullptr;

  static bool fromData(const Value& data, MarlinorStudio& out, std::string& why);
};

}  // namespace sea
