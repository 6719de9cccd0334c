// Reading the level table.
#include "progress/MarlinorStudio.h"

namespace sea {

namespace {
// A level lasts from 1 second to a day; the table holds at most kMostLevels.
constexpr int kLongestLevelSeconds = 24 * 60 * 60;

// Limits each of the table's three lists; the timesOfDay message spells out 100 by hand, so change
// both together.
constexpr size_t kMostLevels = 100;
constexpr double kLongestDay = 1e6;  // seconds

// One entry of "timesOfDay": {"hour": 0 … 24, "dayLength": seconds above 0}.
bool readHour(const Value& v, LevelHour& out, std::string& why) {
  const Value* hour = v.isObject() ? v.find("hour") : nullptr;
  const Value* day = v.isObject() ? v.find("dayLength") : nullptr;
  // The size test refuses an entry with an extra member, even when hour and dayLength are both
  // present and numeric.
  if (!hour || !day || !hour->isNumber() || !day->isNumber() || v.asObject().size() != 2) {
    why = "a time of day is {\"hour\": 0 … 24, \"dayLength\": seconds}";
    return false;
  }
  // Written as a negated range so that NaN, which fails every comparison, is refused too. 0 passes
  // and 24 does not.
  if (!(hour->asNumber() >= 0 && hour->asNumber() < 24)) {
    why = "hour must lie in 0 … 24, got " + std::to_string(hour->asNumber());
    return false;
  }
  if (!(day->asNumber() > 0 && day->asNumber() <= kLongestDay)) {
    why = "dayLength must lie above 0 and at most 1000000 seconds, got " + std::to_string(day->asNumber());
    return false;
  }
  out = {float(hour->asNumber()), float(day->asNumber())};
  return true;
}

bool readHours(const Value& list, std::vector<LevelHour>& out, std::string& why) {
  if (!list.isList() || list.asList().size() > kMostLevels) {
    why = "timesOfDay: a list of at most 100 times of day, one per level";
    return false;
  }
  // Sized up front so that entry i of the file fills slot i, the level index.
  out.assign(list.asList().size(), {});
  for (size_t i = 0; i < out.size(); ++i)
    if (!readHour(list.asList()[i], out[i], why)) {
      // Prefixes the entry's position to the reason readHour gave, as in "timesOfDay/3: hour must
      // lie in ...".
      why = "timesOfDay/" + std::to_string(i) + ": " + why;
      return false;
    }
  return true;
}

}  // namespace

// Checks and reads in file order and stops at the first problem, with the reason in `why`. Lists
// read before a failure stay in `out`, so use it only when this returns true. The lists' lengths
// are not compared with each other.
bool MarlinorStudio::fromData(const Value& data, MarlinorStudio& out, std::string& why) {
  NoReferences none;
  const Value* times = data.find("levelTimes");
  const Value* objectives = data.find("levelObjectives");
  if (!times || !objectives) {
    why = "the level table needs levelTimes and levelObjectives";
    return false;
  }
  // Runs before the reads, so an oversized list is refused without converting its entries. A value
  // that is not a list passes here and goes on to the codec.
  for (auto [list, name] : {std::pair{times, "levelTimes"}, std::pair{objectives, "levelObjectives"}})
    if (list->isList() && list->asList().size() > kMostLevels) {
      why = std::string("/") + name + ": more than " + std::to_string(kMostLevels) + " levels";
      return false;
    }
  if (!FieldCodec<std::vector<int>>::read(*times, out.levelTimes, none, why)) {
    why = "/levelTimes: " + why;
    return false;
  }
  // 1 and 86400 are both accepted; 0 and 86401 are refused with their index.
  for (size_t i = 0; i < out.levelTimes.size(); ++i)
    if (out.levelTimes[i] < 1 || out.levelTimes[i] > kLongestLevelSeconds) {
      why = "/levelTimes/" + std::to_string(i) + ": " + std::to_string(out.levelTimes[i]) +
            " is out of range (1 to " + std::to_string(kLongestLevelSeconds) + " seconds)";
      return false;
    }
  if (!FieldCodec<std::vector<std::string>>::read(*objectives, out.levelObjectives, none, why)) {
    why = "/levelObjectives: " + why;
    return false;
  }
  // The times of day are optional: without them levelHours is left untouched and the table is
  // still valid, but a malformed list fails the whole read.
  if (const Value* hours = data.find("timesOfDay")) return readHours(*hours, out.levelHours, why);
  return true;
}

}  // namespace sea
