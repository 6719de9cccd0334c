// Which host the game talks to, and what the hosts need to know: the app's
// channel, which a host answers when the game asks for it, and where the JVM
// host finds its classes. What the game's methods are comes from its content
// (engine/host/HostContent.h).
#pragma once

#include <filesystem>
#include <string>

namespace sea {

enum class HostKind {
  Desktop,  // ads and pages as overlays over the game
  Record,   // only records the calls (tests, the driver)
  Jvm,      // a real Java host activity reached through JNI
};

struct HostConfig {
  HostKind kind = HostKind::Record;
  std::string channel = "Other";       // the app's channel version, answered when asked
  std::filesystem::path jvmClassPath;  // empty: $SHARKSEA_HOST_JAR, else the jar built with the game
};

}  // namespace sea
