// The engine's log and the platform log calls that write to it.
#include "engine/core/shell/Log.h"

#include <iostream>

#include "engine/core/Engine.h"

namespace sea {

namespace {
// Collects the lines written through the platform log calls in the current engine's Log, or sends
// them straight to stderr while no engine is current.
const char* levelPrefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}
}  // namespace

void Log::write(LogLevel level, std::string_view text) {
  if (all_.size() == kMostLines) {
    // Dropping half at once keeps the costly shift of the vector rare: a full log of 100,000 lines
    // keeps its newest 50,000.
    const size_t forgotten = kMostLines / 2;
    all_.erase(all_.begin(), all_.begin() + long(forgotten));
    // `taken_` is an index into `all_`, so it moves down with the lines: 70,000 becomes 20,000. At
    // 30,000 it becomes 0, and the 20,000 oldest untaken lines are lost to `take`.
    taken_ = taken_ > forgotten ? taken_ - forgotten : 0;
  }
  all_.push_back({level, std::string(text)});
  if (echo_) std::cerr << levelPrefix(level) << text << '\n';
}

std::vector<LogLine> Log::take() {
  std::vector<LogLine> out(all_.begin() + long(taken_), all_.end());
  taken_ = all_.size();
  return out;
}

bool Log::contains(std::string_view needle) const {
  for (const auto& line : all_)
    if (line.text.find(needle) != std::string::npos) return true;
  return false;
}

void log(LogLevel level, std::string_view line) {
  if (Engine* e = Engine::currentOrNull()) {
    e->log().write(level, line);
  } else {
    std::cerr << levelPrefix(level) << line << '\n';
  }
}
void log(std::string_view line) { log(LogLevel::Info, line); }
void logWarning(std::string_view line) { log(LogLevel::Warning, line); }
void logError(std::string_view line) { log(LogLevel::Error, line); }

}  // namespace sea
