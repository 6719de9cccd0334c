// A hash of the scene state that a replay compares with its recording:
// every object's name, own and effective active flags and local transform,
// in hierarchy order, and every key of the preference store with its value.
// Equal runs give equal hashes, bit for bit.
#pragma once

#include <cstdint>
#include <string_view>

namespace sea {

class Engine;

// FNV-1a, 64 bits.
uint64_t fnv1a(std::string_view bytes, uint64_t seed = 14695981039346656037ull);

uint64_t sceneStateHash(Engine& engine);

}  // namespace sea
