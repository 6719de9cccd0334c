// A headless engine for one benchmark.
#include "bench_engine.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

#include "engine/core/shell/Log.h"

namespace sea::bench {

BenchEngine::BenchEngine() {
  // mkdtemp replaces the six X's in place, so the buffer must be writable and afterwards holds the
  // created folder's path.
  std::string pattern = (std::filesystem::temp_directory_path() / "sharksea-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  profile_ = pattern;
  EngineConfig config;
  config.profileDir = profile_;
  config.cacheDir = profile_;
  engine_ = std::make_unique<Engine>(config);
}

BenchEngine::~BenchEngine() {
  // Members are destroyed only after this body, so without the reset the engine would outlive its
  // folder.
  engine_.reset();
  std::error_code ignored;
  // The error_code overload reports a failed removal instead of throwing from the destructor.
  std::filesystem::remove_all(profile_, ignored);
}

std::string BenchEngine::firstError() const {
  for (const LogLine& line : engine_->log().all())
    if (line.level == LogLevel::Error) return line.text;
  return {};
}

}  // namespace sea::bench
