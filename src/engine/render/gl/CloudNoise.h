// The texture the sky's clouds are made of: soft noise of a few octaves,
// made once, that repeats without a seam.
#pragma once

#include "platform/material.h"

namespace sea {

TexturePtr makeCloudNoise();

}  // namespace sea
