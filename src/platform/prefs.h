// The persistent preference store: string-keyed integers and texts that
// outlive the process. Each write is committed before it returns; reads are
// served from memory. Reads of an absent key give the caller's value for an
// absent key (0 / empty unless said otherwise). Nothing is ever deleted.
#pragma once

#include <string>
#include <string_view>

namespace sea {

struct Prefs {
  static int getInt(std::string_view key, int absent = 0);
  static void setInt(std::string_view key, int value);
  static bool hasKey(std::string_view key);
  static std::string getString(std::string_view key, std::string_view absent = "");
  static void setString(std::string_view key, std::string_view value);
};

}  // namespace sea
