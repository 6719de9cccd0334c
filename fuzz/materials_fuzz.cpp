// The material table (content/materials.json) and the texture forms it
// names, read by a fresh material library for every input from a content
// folder of this target's own that the input is written into.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "FuzzSupport.h"
#include "engine/core/shell/Log.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/TextureLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path content =
      sea::fuzz::engine().config().profileDir.parent_path() / "materials-content";
  static std::unique_ptr<sea::Engine> engine = [] {
    std::filesystem::create_directories(content);
    sea::EngineConfig config;
    config.contentDir = content;
    config.profileDir = content / "profile";
    return std::make_unique<sea::Engine>(config);
  }();
  engine->log().take();
  std::ofstream(content / "materials.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), long(size));
  sea::TextureLibrary textures(content, engine->log());
  sea::MaterialLibrary materials(textures);
  std::string why;
  materials.find("fuzzed", why);
  return 0;
}
