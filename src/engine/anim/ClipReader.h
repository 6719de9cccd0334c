// Reads clips from data: a clip file (content/animations/NAME.json) or a
// clip inside a controller file. The format is in docs/animators.md.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/anim/DataReader.h"

namespace sea {

// A clip object: "length", "loop", "curves", "events".
bool readClip(const Value& v, const std::string& name, const std::string& pointer, Clip& out, std::string& why);

// A list of events, each {"time": 0 … 1, "function": NAME, "arg": VALUE}.
bool readClipEvents(const Value& list, const std::string& pointer, DataReader& r, std::vector<ClipEvent>& out);

}  // namespace sea
