// Reading the level table.
#include "progress/MarlinorStudio.h"

namespace sea {

namespace {
// A level lasts from 1 second to a day; the table holds at most this many levels.
constexpr int kLongestLevelSeconds = 24 * 60 * 60;
constexpr size_t kMostLevels = 1000;
}  // namespace

bool MarlinorStudio::fromData(const Value& data, MarlinorStudio& out, std::string& why) {
  NoReferences none;
  const Value* times = data.find("levelTimes");
  const Value* objectives = data.find("levelObjectives");
  if (!times || !objectives) {
    why = "the level table needs levelTimes and levelObjectives";
    return false;
  }
  for (auto [list, name] : {std::pair{times, "levelTimes"}, std::pair{objectives, "levelObjectives"}})
    if (list->isList() && list->asList().size() > kMostLevels) {
      why = std::string("/") + name + ": more than " + std::to_string(kMostLevels) + " levels";
      return false;
    }
  if (!FieldCodec<std::vector<int>>::read(*times, out.levelTimes, none, why)) {
    why = "/levelTimes: " + why;
    return false;
  }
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
  return true;
}

}  // namespace sea
