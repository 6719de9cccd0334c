// Where the desktop host's overlay and banner sit on a screen of a given
// size (pixels, bottom-left origin): drawing and clicking use the same
// rectangles, so a click on the drawn close button closes the overlay.
#pragma once

#include "engine/host/HostScreen.h"
#include "platform/ui_layout.h"

namespace sea {

struct OverlayLayout {
  Rect panel;        // the overlay's box
  Rect closeButton;  // empty (0 × 0) when the overlay cannot be closed
  Rect banner;       // the banner strip along the bottom edge
};

OverlayLayout overlayLayout(const HostScreen& screen, Vec2 screenSize);

}  // namespace sea
