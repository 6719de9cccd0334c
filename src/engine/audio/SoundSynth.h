// Making a described sound (engine/audio/SoundDescription.h) into samples:
// the same samples on every run, with no state beyond the description.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/SoundDescription.h"

namespace sea {

// The samples `sound` describes, one channel at its rate.
std::vector<int16_t> synthesize(const SoundDescription& sound);

}  // namespace sea
