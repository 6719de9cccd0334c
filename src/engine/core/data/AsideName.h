// The name a file that cannot be used is moved aside under, so that it is
// kept and never overwritten: FILE.<why>-<UTC time>, with -2, -3, … added
// while that name is taken ("prefs.sqlite.corrupt-20261223T051500Z").
#pragma once

#include <filesystem>
#include <string_view>

namespace sea {

std::filesystem::path asideName(const std::filesystem::path& file, std::string_view why);

}  // namespace sea
