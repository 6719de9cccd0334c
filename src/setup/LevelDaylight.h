// A level's day. The level opens at its own hour (the level table's
// "timesOfDay", read into the time of day's clock, which then runs on at
// the level's pace) and, late in every frame, after the time of day has
// turned the sun, the light follows the sun's height (DaylightLook): the
// sun's colour and strength, the moon that takes over below the horizon
// (it stands opposite the sun, raised towards the zenith), the ambient
// light, the fog, the sky's colours and the lamps that burn from dusk to
// dawn (on the boat, the lighthouse, the torches), each at its own
// strength from the scene. The cameras' above-water looks (CameraWaterFog)
// take the day's fog colour and ambient light, so that coming up from under
// the water brings back the light of the hour; under water the camera's
// own look keeps the fog and the ambient light.
#pragma once

#include <vector>

#include "kits/survival/World.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/script.h"
#include "progress/MarlinorStudio.h"

namespace sea {

class CameraWaterFog;

class LevelDaylight : public Script {
 public:
  Asset<MarlinorStudio> mMarlinor;
  Ref<TimeOfDay> timeOfDay;
  Ref<Light> sun, moon;
  std::vector<Ref<Light>> lamps;  // the ones in levels not played are gone: passed over

  void onCreate() override;
  void onStart() override;
  void onLateFrame() override;

  // The sun's height over the horizon now, degrees.
  float sunElevation() const;

  static void describe(TypeInfo<LevelDaylight>& t);

 private:
  void follow();
  std::vector<float> lampIntensity_;  // each lamp's strength as the scene gives it
  std::vector<Ref<CameraWaterFog>> cameraLooks_;
};

}  // namespace sea
