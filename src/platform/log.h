// The engine's log. Game scripts write lines here; the lines some scripts
// write are part of the game's contract and appear exactly as given. Lines
// go to stderr in play mode and are kept for the driver's `log` command.
#pragma once

#include <string_view>

namespace sea {

enum class LogLevel { Info, Warning, Error };

void log(std::string_view line);
void logWarning(std::string_view line);
void logError(std::string_view line);
void log(LogLevel level, std::string_view line);

}  // namespace sea
