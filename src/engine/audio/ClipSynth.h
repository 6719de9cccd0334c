// Sounds the engine makes itself, the same on every run: a looping boat
// engine hum, a splash, a bite, a looping menu tune and a button click.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"

namespace sea {

// "engineHum", "splash", "bite", "menuMusic" or "click"; nullptr otherwise.
AudioClipPtr synthesize(std::string_view sound);
std::vector<std::string> synthesizedNames();

}  // namespace sea
