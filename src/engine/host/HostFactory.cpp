// The host of each kind.
#include "engine/host/HostFactory.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/host/DesktopHost.h"
#ifdef SEA_HAVE_JVM
#include "engine/host/jvm/JvmHost.h"
#endif

namespace sea {

// Picks the host for a configuration and hands it the parts of the content it uses. Build macros
// decide whether the JVM branch exists; without it, asking for that host throws instead of falling
// back to another kind.
bool jvmHostBuilt() {
#ifdef SEA_HAVE_JVM
  return true;
#else
  return false;
#endif
}

std::filesystem::path jvmClassPath(const HostConfig& config) {
  if (!config.jvmClassPath.empty()) return config.jvmClassPath;
  // A variable that is set but empty counts as not set, and the search goes on to the built-in
  // path.
  if (const char* jar = std::getenv("SHARKSEA_HOST_JAR"); jar && *jar) return jar;
#ifdef SEA_HOST_JAR
  return SEA_HOST_JAR;
#else
  return {};
#endif
}

namespace {
std::unique_ptr<Host> makeJvmHost([[maybe_unused]] const HostConfig& config, [[maybe_unused]] HostContent& content) {
#ifdef SEA_HAVE_JVM
  std::filesystem::path classPath = jvmClassPath(config);
  // Checked before the VM is touched: a process gets one VM with one class path, so starting it on
  // a wrong path could not be undone by a second try.
  if (!std::filesystem::exists(classPath))
    throw std::runtime_error("the JVM host's classes are not at " + classPath.string() +
                             " (build the sharksea_host jar, or set SHARKSEA_HOST_JAR)");
  return std::make_unique<JvmHost>(classPath, config.channel, std::move(content.bridgeObject));
#else
  throw std::runtime_error(
      "the JVM host is not in this build: no JDK 17 was found when it was configured "
      "(install openjdk-17-jdk-headless and configure again)");
#endif
}
}  // namespace

std::unique_ptr<Host> makeHost(const HostConfig& config, HostContent content) {
  switch (config.kind) {
    case HostKind::Desktop:
      return std::make_unique<DesktopHost>(std::move(content.bridgeObject), config.channel, std::move(content.desktop));
    case HostKind::Record: return std::make_unique<Host>(std::move(content.bridgeObject));
    case HostKind::Jvm: return makeJvmHost(config, content);
  }
  // Reached only by a value that is none of the enumerators, such as one cast from an integer.
  throw std::logic_error("unknown host kind");
}

}  // namespace sea
