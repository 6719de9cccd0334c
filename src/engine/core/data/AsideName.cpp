// Free names for files set aside.
#include "engine/core/data/AsideName.h"

#include <ctime>
#include <string>
#include <system_error>

namespace sea {

namespace {

// gmtime_r fills the caller's own struct, so no static buffer is shared between threads.
std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

std::filesystem::path asideName(const std::filesystem::path& file, std::string_view why) {
  std::string base = file.string() + "." + std::string(why) + "-" + utcStamp();
  std::filesystem::path candidate = base;
  std::error_code ec;
  // The stamp counts whole seconds, so a second file set aside within one gets "-2". A failed
  // existence check reads as "not there" and ends the search.
  for (int n = 2; std::filesystem::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

}  // namespace sea
