// The notes the window shows over the game: the pause note, the list of
// controls (F1) and, for a few seconds, that progress cannot be saved now. Texts on screen are Chinese, as everywhere in the game.
#pragma once

#include "engine/render/gl/ScreenNote.h"

namespace sea {

ScreenNote pauseNote();
ScreenNote controlsNote();
ScreenNote unsavedNote();

}  // namespace sea
