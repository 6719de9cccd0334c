// The layers of the source tree, read off its #include lines: game folders
// see platform/ and other game folders, never engine/ or a third-party
// header; platform/ sees only itself and the standard library; the engine
// sees platform/ and itself, never a game folder or the app. The build
// refuses most of these too; this names the file and the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace sea {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(SEA_SOURCE_DIR) / "src";

// Every header of the C++20 standard library and its C compatibility headers.
const std::set<std::string> kStandardHeaders = {
    "algorithm", "any", "array", "atomic", "barrier", "bit", "bitset", "cassert", "cctype", "cerrno", "cfenv",
    "cfloat", "charconv", "chrono", "cinttypes", "climits", "clocale", "cmath", "codecvt", "compare", "complex",
    "concepts", "condition_variable", "coroutine", "csetjmp", "csignal", "cstdarg", "cstddef", "cstdint", "cstdio",
    "cstdlib", "cstring", "ctime", "cuchar", "cwchar", "cwctype", "deque", "exception", "execution", "filesystem",
    "format", "forward_list", "fstream", "functional", "future", "initializer_list", "iomanip", "ios", "iosfwd",
    "iostream", "istream", "iterator", "latch", "limits", "list", "locale", "map", "memory", "memory_resource",
    "mutex", "new", "numbers", "numeric", "optional", "ostream", "queue", "random", "ranges", "ratio", "regex",
    "scoped_allocator", "semaphore", "set", "shared_mutex", "source_location", "span", "sstream", "stack",
    "stdexcept", "stop_token", "streambuf", "string", "string_view", "syncstream", "system_error", "thread",
    "tuple", "type_traits", "typeindex", "typeinfo", "unordered_map", "unordered_set", "utility", "valarray",
    "variant", "vector", "version"};

struct Include {
  fs::path file;
  int line = 0;
  std::string name;
  bool angled = false;
};

// The header a line includes ("#include <x>" or "# include \"x\""), if any.
std::optional<Include> includeOn(const std::string& text) {
  size_t at = text.find_first_not_of(" \t");
  if (at == std::string::npos || text[at] != '#') return std::nullopt;
  at = text.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || text.compare(at, 7, "include") != 0) return std::nullopt;
  at = text.find_first_of("<\"", at + 7);
  if (at == std::string::npos) return std::nullopt;
  size_t end = text.find(text[at] == '<' ? '>' : '"', at + 1);
  if (end == std::string::npos) return std::nullopt;
  Include found;
  found.name = text.substr(at + 1, end - at - 1);
  found.angled = text[at] == '<';
  return found;
}

std::vector<Include> includesUnder(const fs::path& folder) {
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line)
      if (std::optional<Include> found = includeOn(text)) {
        found->file = entry.path();
        found->line = line;
        out.push_back(*found);
      }
  }
  return out;
}

std::string topFolder(const std::string& name) { return name.substr(0, name.find('/')); }

std::vector<std::string> gameFolders() {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(kSource)) {
    std::string name = entry.path().filename().string();
    if (entry.is_directory() && name != "app" && name != "engine" && name != "platform") out.push_back(name);
  }
  return out;
}

std::string where(const Include& i) {
  return fs::relative(i.file, kSource.parent_path()).string() + ":" + std::to_string(i.line) + ": " +
         (i.angled ? "<" + i.name + ">" : "\"" + i.name + "\"");
}

// Fails with each include of `folder` that `allowed` refuses.
void expectEveryInclude(const std::string& folder, const std::function<bool(const Include&)>& allowed,
                        const std::string& rule) {
  for (const Include& i : includesUnder(kSource / folder)) {
    if (i.name.find("..") != std::string::npos) ADD_FAILURE() << where(i) << ": no climbing out of the include roots";
    if (!allowed(i)) ADD_FAILURE() << where(i) << ": " << folder << " sees " << rule;
  }
}

TEST(IncludeRules, GameFoldersSeeOnlyPlatformAndTheGame) {
  const std::vector<std::string> games = gameFolders();
  ASSERT_GT(games.size(), 5u);
  std::set<std::string> seen(games.begin(), games.end());
  seen.insert("platform");
  for (const std::string& game : games)
    expectEveryInclude(game, [&](const Include& i) {
      return i.angled ? kStandardHeaders.count(i.name) > 0 : seen.count(topFolder(i.name)) > 0;
    }, "platform/, game folders and the standard library only");
}

TEST(IncludeRules, PlatformSeesOnlyItselfAndTheStandardLibrary) {
  expectEveryInclude("platform", [](const Include& i) {
    return i.angled ? kStandardHeaders.count(i.name) > 0 : topFolder(i.name) == "platform";
  }, "plain C++20: platform/ and the standard library only");
}

TEST(IncludeRules, TheEngineKnowsNoGameFolderNorTheApp) {
  expectEveryInclude("engine", [](const Include& i) {
    return i.angled || topFolder(i.name) == "engine" || topFolder(i.name) == "platform";
  }, "engine/, platform/ and libraries only");
}

}  // namespace
}  // namespace sea
