// The engine's log: every line written by game scripts and engine services.
// Lines are kept until the driver takes them and, in play mode, echoed to
// stderr as they are written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace sea {

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  void write(LogLevel level, std::string_view text);
  // Lines written since the last take.
  std::vector<LogLine> take();
  // Every line of this run (for tests), or of its last kMostLines lines:
  // beyond that the older half is forgotten, so a line written every frame
  // does not grow the log without end.
  const std::vector<LogLine>& all() const { return all_; }
  static constexpr size_t kMostLines = 100'000;
  void setEcho(bool on) { echo_ = on; }
  // True when some line of this run contains `needle`.
  bool contains(std::string_view needle) const;

 private:
  std::vector<LogLine> all_;
  size_t taken_ = 0;
  bool echo_ = false;
};

}  // namespace sea
