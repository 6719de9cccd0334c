// Reading the routes of the level table.
#include "app/bot/LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/data/JsonValue.h"

namespace sea {

// Checks for below 1 before the cast, since a negative number turned into size_t would become
// huge. With ten plans, level 3 reads byIndex[2], while 0 and 11 give an empty plan, as every
// level does after a failed read.
LevelPlan LevelPlans::of(int level) const {
  if (level < 1 || size_t(level) > byIndex.size()) return {};
  return byIndex[size_t(level - 1)];
}

namespace {

// A member of a JSON object, or nullptr (also when `v` is no object).
const Value* member(const Value& v, const char* key) { return v.isObject() ? v.find(key) : nullptr; }

// A route point's coordinate: a number a float holds.
bool onTheMap(const Value& v) { return v.isNumber() && std::fabs(v.asNumber()) <= 1e9; }

// An absent flag reads as false. The value is taken as a bool without a check here, so
// parseLevelPlans must have refused other types first.
bool flagOf(const Value& p, const char* key) {
  const Value* f = member(p, key);
  return f && f->asBool();
}

}  // namespace

LevelPlans readLevelPlans(const std::filesystem::path& levelsFile) {
  std::ifstream in(levelsFile, std::ios::binary);
  if (!in) {
    LevelPlans plans;
    plans.error = "cannot read " + levelsFile.string();
    return plans;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parseLevelPlans(text.str(), levelsFile.string());
}

LevelPlans parseLevelPlans(const std::string& text, const std::string& fileName) {
  LevelPlans plans;
  // Drops the plans filled so far, so an error never comes with half a table.
  auto refuse = [&](const std::string& why) {
    plans.byIndex.clear();
    plans.error = fileName + ": " + why;
    return plans;
  };
  Value table;
  if (std::string why; !parseJson(text, table, why)) return refuse("not valid JSON: " + why);
  if (!table.isObject()) return refuse("not a JSON object");
  // Stands in for a missing list. It is a named local because timeList and routeList may refer to
  // it until the function ends.
  const Value::List none;
  const Value* times = member(table, "levelTimes");
  const Value* routes = member(table, "routes");
  if ((times && !times->isList()) || (routes && !routes->isList()))
    return refuse("levelTimes and routes must be lists");
  const Value::List& timeList = times ? times->asList() : none;
  const Value::List& routeList = routes ? routes->asList() : none;
  // Sized to the longer list so that both loops can index it without a check: ten times and four
  // routes give ten plans, the last six with an empty route.
  plans.byIndex.resize(std::max(timeList.size(), routeList.size()));
  for (size_t i = 0; i < timeList.size(); ++i) {
    const Value& t = timeList[i];
    // The upper bound keeps the cast to int below from overflowing.
    if (!t.isInt() || t.asInt() < 0 || t.asInt() > std::numeric_limits<int>::max())
      return refuse("levelTimes/" + std::to_string(i) + ": not a whole number of seconds");
    plans.byIndex[i].seconds = int(t.asInt());
  }
  for (size_t i = 0; i < routeList.size(); ++i) {
    if (!routeList[i].isList()) return refuse("routes/" + std::to_string(i) + ": not a list");
    const Value::List& points = routeList[i].asList();
    for (size_t j = 0; j < points.size(); ++j) {
      const Value& p = points[j];
      std::string where = "routes/" + std::to_string(i) + "/" + std::to_string(j);
      // Flags are checked on every point, even one that will not use them. A point that is no
      // object has no members, so it passes here and is refused below for want of "at".
      for (const char* flag : {"ashore", "aboard", "pick"})
        if (const Value* f = member(p, flag); f && !f->isBool())
          return refuse(where + "/" + flag + ": not true or false");
      const Value* craft = member(p, "craft");
      if (craft && (!craft->isString() || craft->asString().empty()))
        return refuse(where + "/craft: not the name of an item");
      RoutePoint point;
      point.aboard = flagOf(p, "aboard");
      point.craft = craft ? craft->asString() : std::string();
      // A point that boards or crafts needs no place, so its "at", "ashore" and "pick" are not
      // read.
      if (!point.aboard && point.craft.empty()) {
        const Value* at = member(p, "at");
        // The size test must come before the elements are indexed.
        if (!at || !at->isList() || at->asList().size() != 2 || !onTheMap(at->asList()[0]) ||
            !onTheMap(at->asList()[1]))
          return refuse(where + ": a route point is {\"at\": [x, z]} with \"ashore\": true where the player lands," +
                        " {\"aboard\": true} where the player boards again, or {\"craft\": \"ITEM\"}");
        // The second number is z, not y: [360, 60] becomes x 360, y 0, z 60.
        point.at = {float(at->asList()[0].asNumber()), 0, float(at->asList()[1].asNumber())};
        point.ashore = flagOf(p, "ashore");
        point.pick = flagOf(p, "pick");
      }
      plans.byIndex[i].route.push_back(point);
    }
  }
  return plans;
}

}  // namespace sea
