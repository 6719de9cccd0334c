// Clips generated in code for the rig layouts of ProceduralRigs.h, named
// "LAYOUT/CLIP". A controller names them like any clip; a file
// content/animations/LAYOUT/CLIP.json takes their place.
//
//   humanoid/idle   2.0 s loop   breathing, arms at rest
//   humanoid/walk   1.0 s loop   1.4 units forward per loop (root motion)
//   humanoid/run    0.7 s loop   2.8 units forward per loop (root motion)
//   humanoid/jump   0.8 s        crouch, tuck, land (pose only)
//   humanoid/hang   1.5 s loop   arms up, legs swaying
//   humanoid/climb  1.8 s        pull up and step onto the ledge (pose only)
//   humanoid/die    1.2 s        falls onto its back
//   humanoid/swim   1.2 s loop   breaststroke, 1.2 units forward per loop
//   shark/swim      1.0 s loop   tail beat, fins
//   shark/bite      0.6 s        jaw open and shut, head up
//   shark/die       2.0 s        rolls belly up
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"

namespace sea {

// A new copy of the generated clip of that name, or nullptr.
std::shared_ptr<const Clip> generatedClip(std::string_view name);
std::vector<std::string> generatedClipNames();

}  // namespace sea
