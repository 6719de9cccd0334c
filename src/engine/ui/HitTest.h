// What a click at a point of the screen meets, for ui::hitTest and for the
// driver's `click`, which presses a button only where a player's click at
// its centre would reach it and otherwise names what covers it.
#pragma once

#include "platform/math.h"

namespace sea {

class Button;
class SceneObject;

// The top-most UI object at `screenPoint` (pixels from the bottom-left) that
// takes clicks, or nullptr.
SceneObject* topClickTaker(Vec2 screenPoint);
// The button a click on `taker` goes to: the nearest enabled one at or above it.
Button* buttonTakingClicksOn(SceneObject& taker);

}  // namespace sea
