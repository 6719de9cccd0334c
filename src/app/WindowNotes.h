// The notes the window shows over the game: the pause note and the list of
// controls (F1). Texts on screen are Chinese, as everywhere in the game.
#pragma once

#include "engine/render/gl/ScreenNote.h"

namespace sea {

ScreenNote pauseNote();
ScreenNote controlsNote();

}  // namespace sea
