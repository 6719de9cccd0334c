// A headless engine for a test: its own temporary profile folder, content
// from a fixture folder (or none), removed again when the test ends.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/host/HostConfig.h"
#include "platform/value.h"

namespace sea::testing {

// A fresh, empty folder under the system's temp folder; removed on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The folder of a named fixture under tests/fixtures.
std::filesystem::path fixture(const std::string& name);

// JSON text of a test as a Value; text that does not read throws
// std::invalid_argument with the reason, which fails the test.
Value jsonValue(std::string_view text);

class TestEngine {
 public:
  // `content`: a fixture folder with scenes/ (empty: no scenes).
  explicit TestEngine(const std::filesystem::path& content = {}, uint64_t seed = 1, HostConfig host = {});
  Engine& operator*() { return *engine_; }
  Engine* operator->() { return engine_.get(); }
  const std::filesystem::path& profile() const { return profile_.path(); }
  // Runs frames until `seconds` of real time have passed at the frame time.
  void runFor(double seconds);

 private:
  TempDir profile_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace sea::testing
