// Temporary folders and headless engines for tests.
#include "support/TestEngine.h"

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <unistd.h>

#include "engine/core/data/JsonValue.h"

namespace sea::testing {

// Gives each test engine a folder of its own and steps the engine by whole frames. TestEngine
// declares its folder before its engine, so the folder exists when the configuration is filled in
// and is removed only after the engine is gone.
TempDir::TempDir() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("sharksea-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  // Process ids are reused, so a folder left by an earlier run may bear this name.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code form reports failure without a filesystem exception, which would end the
  // program if it left a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path fixture(const std::string& name) {
#ifdef SEA_TEST_FIXTURES
  return std::filesystem::path(SEA_TEST_FIXTURES) / name;
#else
  return std::filesystem::path("tests/fixtures") / name;
#endif
}

Value jsonValue(std::string_view text) {
  Value v;
  std::string why;
  if (!parseJson(text, v, why)) throw std::invalid_argument("test JSON does not read: " + why);
  return v;
}

TestEngine::TestEngine(const std::filesystem::path& content, uint64_t seed, HostConfig host) {
  EngineConfig config;
  config.contentDir = content;
  config.profileDir = profile_.path();
  config.cacheDir = profile_.path();
  config.seed = seed;
  config.host = std::move(host);
  engine_ = std::make_unique<Engine>(config);
}

void TestEngine::runFor(double seconds) {
  // Rounds to the nearest frame, so a quotient just under a whole number does not lose one.
  auto frames = int64_t(std::llround(seconds / engine_->config().frameTime));
  engine_->frames(frames);
}

}  // namespace sea::testing
