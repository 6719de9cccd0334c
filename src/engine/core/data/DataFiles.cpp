// Data assets read from the content folder.
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/data/JsonValue.h"
#include "platform/assets.h"

namespace sea {

bool DataFiles::read(std::string_view name, Value& out, std::string& error) {
  if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/') {
    error = "bad data asset name '" + std::string(name) + "'";
    return false;
  }
  auto file = Engine::current().config().contentDir / (std::string(name) + ".json");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (std::string why; !parseJson(text.str(), out, why)) {
    error = file.string() + ": not valid JSON: " + why;
    return false;
  }
  return true;
}

std::string DataFiles::folder() { return Engine::current().config().contentDir.string(); }

}  // namespace sea
