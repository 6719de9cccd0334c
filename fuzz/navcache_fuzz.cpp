// Cached navigation meshes: the fuzzer's bytes as a cache file, with its key
// and checksum made right so that every input reaches the tile checks; a
// file the checks let through is handed to Detour and queried.
#include <cstring>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/core/shell/Log.h"
#include "engine/nav/NavCache.h"
#include "engine/nav/NavHash.h"
#include "engine/nav/Navigation.h"
#include "platform/nav.h"

namespace {

// The cache file's header (NavCache.cpp): magic, version, tile count, key,
// payload size, checksum.
constexpr size_t kKeyAt = 16, kSizeAt = 24, kSumAt = 32, kHeaderSize = 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sea::Engine& engine = sea::fuzz::engine();
  std::string bytes = sea::fuzz::text(data, size);
  uint64_t key = 0;
  if (bytes.size() >= kHeaderSize) {
    std::memcpy(&key, bytes.data() + kKeyAt, sizeof key);
    const uint64_t payloadSize = bytes.size() - kHeaderSize;
    std::memcpy(bytes.data() + kSizeAt, &payloadSize, sizeof payloadSize);
    sea::NavHash sum;
    sum.add(std::string_view(bytes).substr(kHeaderSize));
    const uint64_t checksum = sum.value();
    std::memcpy(bytes.data() + kSumAt, &checksum, sizeof checksum);
  }
  static const std::filesystem::path file = engine.config().profileDir / "fuzz.navmesh";
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), long(bytes.size()));
  sea::NavBake bake;
  std::string why;
  if (sea::readNavCache(file, key, bake, why) != sea::NavCacheRead::Loaded) return 0;
  sea::Navigation nav(engine.log(), {});
  if (!nav.useBake(std::move(bake), why)) return 0;
  sea::NavMeshHit hit;
  nav.samplePosition({0, 0, 0}, 50, hit);
  sea::NavMeshPath path;
  nav.calculatePath({-20, 0, -20}, {20, 0, 20}, path);
  return 0;
}
