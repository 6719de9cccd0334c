// The picture tests' programs: drawing threads and the leak check.
#include "DrawingChildren.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace sea::testing {

#if defined(__SANITIZE_ADDRESS__)
namespace {

void append(const char* variable, const std::string& value, char separator) {
  const char* old = std::getenv(variable);
  std::string all = old && *old ? std::string(old) + separator + value : value;
  setenv(variable, all.c_str(), 1);
}

// Mesa's software driver in the system's library folders ("" if none found).
std::string mesaSoftwareDriver() {
  std::error_code ec;
  for (const auto& folder : std::filesystem::directory_iterator("/usr/lib", ec)) {
    std::filesystem::path driver = folder.path() / "dri" / "swrast_dri.so";
    if (std::filesystem::exists(driver, ec)) return driver.string();
  }
  return "";
}

}  // namespace
#endif

void prepareDrawingChildren() {
  // Parallel test processes each draw on few threads.
  setenv("LP_NUM_THREADS", "2", 1);
#if defined(__SANITIZE_ADDRESS__)
  append("LSAN_OPTIONS", "suppressions=" SEA_LSAN_SUPPRESSIONS, ':');
  // Mesa unloads its driver when the window's display closes; what the
  // driver's own globals still point to would then be reported as leaks of
  // an unnamed module. Loaded from the start, it stays to the end and those
  // blocks stay reachable; the sanitizer is told not to mind that it is no
  // longer the first library.
  if (std::string driver = mesaSoftwareDriver(); !driver.empty()) {
    append("LD_PRELOAD", driver, ':');
    append("ASAN_OPTIONS", "verify_asan_link_order=0", ':');
  }
#endif
}

void keepTheDrawingDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  if (std::string driver = mesaSoftwareDriver(); !driver.empty()) dlopen(driver.c_str(), RTLD_NOW | RTLD_NODELETE);
#endif
}

}  // namespace sea::testing
