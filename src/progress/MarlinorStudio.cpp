// Reading the level table.
#include "progress/MarlinorStudio.h"

namespace sea {

// Decodes both lists in turn and puts the failing list's name before the reason. Use out only
// after true: levelTimes may already be filled when levelObjectives fails. The two lengths are not
// compared.
bool MarlinorStudio::fromData(const Value& data, MarlinorStudio& out, std::string& why) {
  NoReferences none;
  const Value* times = data.find("levelTimes");
  const Value* objectives = data.find("levelObjectives");
  if (!times || !objectives) {
    why = "the level table needs levelTimes and levelObjectives";
    return false;
  }
  if (!FieldCodec<std::vector<int>>::read(*times, out.levelTimes, none, why)) {
    why = "levelTimes: " + why;
    return false;
  }
  if (!FieldCodec<std::vector<std::string>>::read(*objectives, out.levelObjectives, none, why)) {
    why = "levelObjectives: " + why;
    return false;
  }
  return true;
}

}  // namespace sea
