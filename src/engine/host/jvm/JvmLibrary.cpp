// Loading libjvm.so with dlopen from $JAVA_HOME or Debian's JDK folders.
#include "engine/host/jvm/JvmLibrary.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>

namespace sea {

namespace {

// Finds a libjvm.so and returns its JNI_CreateJavaVM entry. jvmLibraryCandidates lists the places
// in order of preference without checking that the files exist; loadCreateJavaVm tries them in
// turn and keeps the first that works. Each failed candidate adds its reason to the text that is
// thrown if none is left.
const std::filesystem::path kLibraryInJdk = std::filesystem::path("lib") / "server" / "libjvm.so";
const std::filesystem::path kDebianJvmFolder = "/usr/lib/jvm";

}  // namespace

std::vector<std::filesystem::path> jvmLibraryCandidates() {
  std::vector<std::filesystem::path> out;
  if (const char* home = std::getenv("JAVA_HOME"); home && *home) out.push_back(home / kLibraryInJdk);
  out.push_back(kDebianJvmFolder / "default-java" / kLibraryInJdk);
  std::vector<std::filesystem::path> versioned;
  // With an error code, a missing or unreadable folder just ends the loop instead of throwing.
  std::error_code ec;
  for (std::filesystem::directory_iterator it(kDebianJvmFolder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().starts_with("java-17-openjdk-")) versioned.push_back(it->path() / kLibraryInJdk);
  // Directory order is unspecified; sorting makes the choice the same on each run.
  std::sort(versioned.begin(), versioned.end());
  out.insert(out.end(), versioned.begin(), versioned.end());
  return out;
}

CreateJavaVmFunction loadCreateJavaVm() {
  static std::mutex mutex;
  static CreateJavaVmFunction found = nullptr;
  std::lock_guard lock(mutex);
  // Only success is remembered; after a failure the next call searches again.
  if (found) return found;
  std::string tried;
  for (const std::filesystem::path& candidate : jvmLibraryCandidates()) {
    tried += "\n  " + candidate.string();
    std::error_code ec;
    if (!std::filesystem::exists(candidate, ec)) {
      tried += " (not there)";
      continue;
    }
    // RTLD_NOW makes unresolved symbols fail here, where the next candidate can still be tried. On
    // success the handle is never closed, since the returned function lives in the library.
    void* library = dlopen(candidate.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
      const char* why = dlerror();
      tried += std::string(" (") + (why ? why : "does not load") + ")";
      continue;
    }
    void* create = dlsym(library, "JNI_CreateJavaVM");
    if (!create) {
      tried += " (has no JNI_CreateJavaVM)";
      dlclose(library);
      continue;
    }
    found = reinterpret_cast<CreateJavaVmFunction>(create);
    return found;
  }
  throw std::runtime_error(
      "the JVM host needs a Java 17 runtime and none was found (install openjdk-17-jre-headless, or set JAVA_HOME "
      "to a JDK); looked for libjvm.so at:" + tried);
}

}  // namespace sea
