// `sharksea prefs list | get KEY | set KEY VALUE | reset`: looks at and
// edits the preference store of a profile from the command line.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace sea {

// `args` are the words after `prefs`. Answers the exit code: 0 done, 1 the
// key is absent or the store could not be read or saved, 2 wrong usage (the
// usage goes to `err`). Warnings and errors of the store go to `err`.
int runPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& profileDir,
                    std::ostream& out, std::ostream& err);

}  // namespace sea
