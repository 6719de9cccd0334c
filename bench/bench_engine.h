// A headless engine for one benchmark: no content, a fresh profile folder
// under the system's temp folder, removed again when the benchmark ends.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace sea::bench {

class BenchEngine {
 public:
  BenchEngine();
  ~BenchEngine();
  BenchEngine(const BenchEngine&) = delete;
  BenchEngine& operator=(const BenchEngine&) = delete;

  Engine& operator*() { return *engine_; }
  Engine* operator->() { return engine_.get(); }
  // The first error the engine logged, or empty: a benchmark that saw one
  // measured something other than what it meant to.
  std::string firstError() const;

 private:
  std::filesystem::path profile_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace sea::bench
