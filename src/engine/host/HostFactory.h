// Making the host an engine talks to, as its configuration asks, with what
// the game's content tells the hosts.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/host/Host.h"
#include "engine/host/HostConfig.h"
#include "engine/host/HostContent.h"

namespace sea {

// Throws std::runtime_error, saying why, when the host cannot be made (the
// JVM host in a build without a JDK, or a JVM that does not start).
std::unique_ptr<Host> makeHost(const HostConfig& config, HostContent content);

// Whether this build has the JVM host.
bool jvmHostBuilt();

// Where the JVM host looks for its classes: the configured path, else
// $SHARKSEA_HOST_JAR, else the jar built with the game.
std::filesystem::path jvmClassPath(const HostConfig& config);

}  // namespace sea
