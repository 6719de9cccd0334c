// Reading the routes of the level table.
#include "app/bot/LevelPlan.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace sea {

// Turns the level table's JSON into one LevelPlan per level, with its seconds and its ordered
// route points. readLevelPlans checks each entry before storing it and gives up on the whole table
// at the first bad one, so a caller gets either a full set of plans or an error with no plans. The
// lookup takes a level number counted from 1 and answers an empty plan for numbers outside the
// table.
LevelPlan LevelPlans::of(int level) const {
  if (level < 1 || size_t(level) > byIndex.size()) return {};
  return byIndex[size_t(level - 1)];
}

LevelPlans readLevelPlans(const std::filesystem::path& levelsFile) {
  LevelPlans plans;
  std::ifstream in(levelsFile);
  if (!in) {
    plans.error = "cannot read " + levelsFile.string();
    return plans;
  }
  // With exceptions off, malformed text yields a discarded value, which is no object, so the check
  // below refuses it too.
  nlohmann::json table = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  auto refuse = [&](const std::string& why) {
    // Entries may already be half filled when a later one is refused; clearing them keeps the rule
    // that an error comes with an empty byIndex.
    plans.byIndex.clear();
    plans.error = levelsFile.string() + ": " + why;
    return plans;
  };
  if (!table.is_object()) return refuse("not a JSON object");
  const nlohmann::json& times = table.value("levelTimes", nlohmann::json::array());
  const nlohmann::json& routes = table.value("routes", nlohmann::json::array());
  if (!times.is_array() || !routes.is_array()) return refuse("levelTimes and routes must be lists");
  // The two lists may differ in length: with 10 times and 4 routes there are 10 plans, the last 6
  // with an empty route.
  plans.byIndex.resize(std::max(times.size(), routes.size()));
  for (size_t i = 0; i < times.size(); ++i) {
    if (!times[i].is_number_integer()) return refuse("levelTimes/" + std::to_string(i) + ": not a whole number");
    plans.byIndex[i].seconds = times[i].get<int>();
  }
  for (size_t i = 0; i < routes.size(); ++i) {
    if (!routes[i].is_array()) return refuse("routes/" + std::to_string(i) + ": not a list");
    for (size_t j = 0; j < routes[i].size(); ++j) {
      const nlohmann::json& p = routes[i][j];
      std::string where = "routes/" + std::to_string(i) + "/" + std::to_string(j);
      // The types are checked before the reads below because value() throws when a key is present
      // with another type.
      for (const char* flag : {"ashore", "aboard", "pick"})
        if (p.is_object() && p.contains(flag) && !p[flag].is_boolean())
          return refuse(where + "/" + flag + ": not true or false");
      if (p.is_object() && p.contains("craft") && (!p["craft"].is_string() || p["craft"].get<std::string>().empty()))
        return refuse(where + "/craft: not the name of an item");
      RoutePoint point;
      point.aboard = p.is_object() && p.value("aboard", false);
      point.craft = p.is_object() ? p.value("craft", std::string()) : std::string();
      // An aboard or craft point skips this block, so any place, ashore or pick given with it is
      // ignored.
      if (!point.aboard && point.craft.empty()) {
        if (!p.is_object() || !p.contains("at") || !p["at"].is_array() || p["at"].size() != 2 ||
            !p["at"][0].is_number() || !p["at"][1].is_number())
          return refuse(where + ": a route point is {\"at\": [x, z]} with \"ashore\": true where the player lands," +
                        " {\"aboard\": true} where the player boards again, or {\"craft\": \"ITEM\"}");
        point.at = {p["at"][0].get<float>(), 0, p["at"][1].get<float>()};
        point.ashore = p.value("ashore", false);
        point.pick = p.value("pick", false);
      }
      plans.byIndex[i].route.push_back(point);
    }
  }
  return plans;
}

}  // namespace sea
