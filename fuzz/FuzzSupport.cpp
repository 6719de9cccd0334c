// The shared engine and JSON of the fuzz targets.
#include "FuzzSupport.h"

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/data/JsonValue.h"
#include "engine/core/shell/Log.h"

namespace sea::fuzz {

std::optional<Value> json(const uint8_t* data, size_t size) {
  Value v;
  std::string why;
  if (!parseJson(text(data, size), v, why)) return std::nullopt;
  return v;
}

namespace {
// The engine's temporary folder, removed when the process ends (after the engine).
struct Home {
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("sharksea-fuzz-" + std::to_string(getpid()));
  Home() { std::filesystem::create_directories(path); }
  ~Home() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};
}  // namespace

Engine& engine() {
  static Home home;
  static std::unique_ptr<Engine> made = [] {
    EngineConfig config;
    config.contentDir = SEA_CONTENT_DIR;
    config.profileDir = home.path / "profile";
    config.cacheDir = home.path / "cache";
    return std::make_unique<Engine>(config);
  }();
  made->log().take();
  return *made;
}

}  // namespace sea::fuzz
