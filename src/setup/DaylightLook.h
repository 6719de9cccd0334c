// How the sea, the sky and the light look at each height of the sun, from
// full day through the golden hour, sunset and the blue hour to a moonlit
// night that stays readable: the boat, the sharks and the land keep their
// shapes and the minimap its sea. Plain values, blended between the
// heights they are given for.
#pragma once

#include "platform/math.h"

namespace sea {

struct DaylightLook {
  Color skyTop, skyHorizon, skyBottom;
  Color fog;
  Color ambient;
  float ambientIntensity = 1;
  Color sun;                 // the sun's colour
  float sunIntensity = 1;
  float moonIntensity = 0;   // the moon's share of the light
  float lamps = 0;           // 0 … 1: how strongly the lamps burn (dusk to dawn)
};

// The look with the sun this many degrees over the horizon (below it: negative).
DaylightLook daylightLookAt(float sunElevationDegrees);

}  // namespace sea
