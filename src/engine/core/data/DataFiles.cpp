// Data assets read from the content folder.
#include "engine/core/Engine.h"
#include "engine/core/data/DataReader.h"
#include "engine/core/data/JsonValue.h"
#include "platform/assets.h"

namespace sea {

namespace {
// The largest data asset the game reads (an animation clip is the largest kind).
constexpr size_t kMaxAssetBytes = 16 << 20;
}  // namespace

bool DataFiles::read(std::string_view name, Value& out, std::string& error) {
  if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/' ||
      name.find('\0') != std::string_view::npos) {
    error = "bad data asset name '" + std::string(name) + "'";
    return false;
  }
  auto file = Engine::current().config().contentDir / (std::string(name) + ".json");
  return readDataFile(file, kMaxAssetBytes, kMaxJsonDepth, out, error);
}

std::string DataFiles::folder() { return Engine::current().config().contentDir.string(); }

}  // namespace sea
