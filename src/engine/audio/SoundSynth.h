// Making a described sound (engine/audio/SoundDescription.h) into a clip:
// the same samples on every run, with no state beyond the description.
#pragma once

#include <string>

#include "engine/audio/SoundDescription.h"
#include "platform/audio.h"

namespace sea {

// The clip named `clipName` that `sound` describes. Its samples are made
// when they are first asked for.
AudioClipPtr synthesize(const std::string& clipName, const SoundDescription& sound);

}  // namespace sea
