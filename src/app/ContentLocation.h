// Where the game's shipped files are, found from the program's own place so
// that an installed game starts from any working folder: the content
// (scenes, tables, the catalogue of texts) and the JVM host's jar. An
// installed program looks in ../share/sharksea beside its bin/ folder, then
// under the prefix it was built for; a program in the build tree uses the
// source tree's content and the jar the build made.
#pragma once

#include <filesystem>
#include <vector>

namespace sea {

// The folders `content` is looked for in, in order.
std::vector<std::filesystem::path> contentCandidates(const std::filesystem::path& executable);
// The first candidate that holds a build list (scenes/build.json); the last
// candidate when none does, so that the error names a place.
std::filesystem::path shippedContentDir();
// The installed jar of the JVM host beside the content it was found with;
// empty when the game runs from its build tree (the engine then uses the
// jar the build made).
std::filesystem::path installedHostJar(const std::filesystem::path& contentDir);

}  // namespace sea
