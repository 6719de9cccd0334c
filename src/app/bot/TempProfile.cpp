// The bot's throw-away profile folder.
#include "app/bot/TempProfile.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace sea {

// Creates the folder on construction and removes it on destruction; mkdtemp writes the unique name
// into `pattern` itself, so path_ is set only afterwards.
TempProfile::TempProfile() {
  std::string pattern = (std::filesystem::temp_directory_path() / "sharksea-bot-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a profile folder for the bot under " + pattern);
  path_ = pattern;
}

TempProfile::~TempProfile() {
  std::error_code ignored;
  // The error_code overload reports failure without throwing from the destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace sea
