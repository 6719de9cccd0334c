// The boat kit's two global steering switches, as the control-mode buttons
// set them. Shared by the vehicle set-up and the small control-change script.
#pragma once

#include "kits/boat/BoatController.h"

namespace sea::steering {

// On-screen buttons: the kit steers by the accelerometer switch, not the wheel.
inline void useButtons() {
  BoatKitSettings::steerByAccelerometer = true;
  BoatKitSettings::steerByWheel = false;
}

// Tilt: both switches off.
inline void useTilt() {
  BoatKitSettings::steerByAccelerometer = false;
  BoatKitSettings::steerByWheel = false;
}

}  // namespace sea::steering
