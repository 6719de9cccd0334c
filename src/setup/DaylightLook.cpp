// The looks of the day, by the sun's height.
#include "setup/DaylightLook.h"

#include <algorithm>
#include <array>

namespace sea {

namespace {

// The table fills look by position, in the order of DaylightLook's members, and its entries must
// rise in elevation for the search in daylightLookAt to work.
struct Keyframe {
  float elevation;  // degrees
  DaylightLook look;
};

// From night to day; below the first and above the last the look holds.
const std::array<Keyframe, 5> kDay = {{
    {-12, {{0.02f, 0.04f, 0.11f, 1}, {0.1f, 0.14f, 0.26f, 1}, {0.02f, 0.04f, 0.08f, 1}, {0.09f, 0.12f, 0.22f, 1},
           {0.5f, 0.58f, 0.8f, 1}, 0.55f, {1, 0.6f, 0.35f, 1}, 0, 0.5f, 1}},
    {-4, {{0.07f, 0.11f, 0.27f, 1}, {0.32f, 0.3f, 0.48f, 1}, {0.04f, 0.05f, 0.11f, 1}, {0.28f, 0.27f, 0.42f, 1},
          {0.5f, 0.54f, 0.75f, 1}, 0.62f, {1, 0.5f, 0.3f, 1}, 0, 0.35f, 1}},
    {2, {{0.2f, 0.24f, 0.48f, 1}, {0.92f, 0.5f, 0.3f, 1}, {0.1f, 0.09f, 0.16f, 1}, {0.86f, 0.5f, 0.36f, 1},
         {0.6f, 0.5f, 0.52f, 1}, 0.75f, {1, 0.55f, 0.28f, 1}, 0.5f, 0.3f, 0.6f}},
    {10, {{0.24f, 0.4f, 0.7f, 1}, {0.95f, 0.78f, 0.56f, 1}, {0.06f, 0.13f, 0.25f, 1}, {0.92f, 0.78f, 0.6f, 1},
          {0.6f, 0.57f, 0.54f, 1}, 0.9f, {1, 0.8f, 0.55f, 1}, 0.85f, 0, 0}},
    {25, {{0.1f, 0.3f, 0.62f, 1}, {0.64f, 0.8f, 0.92f, 1}, {0.04f, 0.14f, 0.28f, 1}, {0.66f, 0.78f, 0.88f, 1},
          {0.55f, 0.6f, 0.66f, 1}, 1, {1, 0.95f, 0.85f, 1}, 1.05f, 0, 0}},
}};

// x, y and z carry the colour channels; the result is opaque whatever the inputs hold.
Color mix(Color a, Color b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t), 1}; }

// Filled by position too: a member added to or moved in DaylightLook must be added or moved here
// and in kDay, and two swapped colours would still compile.
DaylightLook mix(const DaylightLook& a, const DaylightLook& b, float t) {
  return {mix(a.skyTop, b.skyTop, t),
          mix(a.skyHorizon, b.skyHorizon, t),
          mix(a.skyBottom, b.skyBottom, t),
          mix(a.fog, b.fog, t),
          mix(a.ambient, b.ambient, t),
          lerp(a.ambientIntensity, b.ambientIntensity, t),
          mix(a.sun, b.sun, t),
          lerp(a.sunIntensity, b.sunIntensity, t),
          lerp(a.moonIntensity, b.moonIntensity, t),
          lerp(a.lamps, b.lamps, t)};
}

}  // namespace

// Finds the two keyframes around the height and blends them linearly. At 6 degrees, between 2 and
// 10, t is 4 / 8 = 0.5: sun intensity 0.675, moon 0.15, lamps 0.3.
DaylightLook daylightLookAt(float elevation) {
  if (!(elevation > kDay.front().elevation)) return kDay.front().look;  // also a NaN height
  for (size_t i = 1; i < kDay.size(); ++i) {
    const Keyframe& a = kDay[i - 1];
    const Keyframe& b = kDay[i];
    // The first keyframe at or above the height ends the search, so a lies below it and t stays
    // above 0 and at most 1.
    if (elevation <= b.elevation) return mix(a.look, b.look, (elevation - a.elevation) / (b.elevation - a.elevation));
  }
  return kDay.back().look;
}

}  // namespace sea
