// Finding the shipped content beside the program, under its install
// prefix, or in the source tree it was built from.
#include "app/ContentLocation.h"

#include <system_error>

namespace sea {

namespace {

// Turns the running program's own path into an ordered list of folders and picks the first that
// holds a build list; the host's jar is then sought beside the folder chosen. The file-system
// queries take an error code, so a failed lookup counts as an absent file and does not throw.
std::filesystem::path runningExecutable() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self;
}

bool holdsBuildList(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::is_regular_file(dir / "scenes" / "build.json", ec);
}

}  // namespace

std::vector<std::filesystem::path> contentCandidates(const std::filesystem::path& executable) {
  std::vector<std::filesystem::path> out;
  // Two parent steps drop the program's name and its folder: /opt/x/bin/sharksea gives
  // /opt/x/share/sharksea/content. An unknown program path skips this candidate.
  if (!executable.empty())
    out.push_back(executable.parent_path().parent_path() / "share" / "sharksea" / "content");
  out.push_back(std::filesystem::path(SHARKSEA_INSTALL_DATADIR) / "sharksea" / "content");
  out.push_back(SHARKSEA_DEFAULT_CONTENT);
  return out;
}

std::filesystem::path shippedContentDir() {
  std::vector<std::filesystem::path> candidates = contentCandidates(runningExecutable());
  for (const std::filesystem::path& dir : candidates)
    if (holdsBuildList(dir)) return dir;
  // back() needs a non-empty list, which the two unconditional entries guarantee.
  return candidates.back();
}

std::filesystem::path installedHostJar(const std::filesystem::path& contentDir) {
  std::filesystem::path jar = contentDir.parent_path() / "java" / "sharksea_host.jar";
  std::error_code ec;
  return std::filesystem::is_regular_file(jar, ec) ? jar : std::filesystem::path();
}

}  // namespace sea
