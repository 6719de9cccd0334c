// A level's day and the light that follows its sun.
#include "setup/LevelDaylight.h"

#include <cmath>

#include "environment/CameraWaterFog.h"
#include "setup/DaylightLook.h"
#include "setup/PlayerPositionManager.h"

namespace sea {

namespace {
// The moon stands opposite the sun, raised this much towards the zenith so
// that it lights the sea from above through the night.
constexpr float kMoonRaise = 0.8f;

// No main camera, or one without CameraWaterFog, counts as above water.
bool underWater() {
  Camera* eye = Camera::main();
  CameraWaterFog* look = eye ? eye->object().getComponent<CameraWaterFog>() : nullptr;
  return look && look->IsUnderwater();
}
}  // namespace

// The level index is checked against the table, so a missing table or a short one keeps the hour
// and day length set in the scene.
void LevelDaylight::onCreate() {
  int level = PlayerPositionManager::currentLevel;
  if (!mMarlinor || level < 0 || size_t(level) >= mMarlinor->levelHours.size()) {
    logWarning("the level table gives no time of day for level index " + std::to_string(level) +
               "; the scene's hour stands");
    return;
  }
  const LevelHour& hour = mMarlinor->levelHours[size_t(level)];
  timeOfDay->m_Hour = hour.hour;
  timeOfDay->m_DayDuration = hour.dayLength;
}

void LevelDaylight::onStart() {
  // Must run before follow(), which overwrites the intensities. An empty lamp stores 0 so that
  // both lists keep the same indices.
  for (const Ref<Light>& lamp : lamps) lampIntensity_.push_back(lamp ? lamp->intensity : 0.0f);
  for (CameraWaterFog* look : findAll<CameraWaterFog>(true)) cameraLooks_.emplace_back(look);
  follow();
}

void LevelDaylight::onLateFrame() { follow(); }

// SunElevation() is used as a sine: 0.5 gives 30 degrees. The clamp keeps a value rounded just
// past 1 from turning asin into NaN.
float LevelDaylight::sunElevation() const {
  return std::asin(clamp(timeOfDay->SunElevation(), -1.0f, 1.0f)) * kRad2Deg;
}

void LevelDaylight::follow() {
  DaylightLook look = daylightLookAt(sunElevation());
  sun->color = look.sun;
  sun->intensity = look.sunIntensity;
  // With the sun on the horizon the moonlight slants down at about 39 degrees (atan 0.8). The sum
  // is at least 0.2 long, as the raise is shorter than the unit vector, so normalizing never meets
  // zero.
  Vec3 moonWay = (-sun->transform().forward() + Vec3::down() * kMoonRaise).normalized();
  moon->transform().setRotation(Quat::lookRotation(moonWay));
  moon->intensity = look.moonIntensity;
  // The renderer takes one light from the sky: the brighter of the two.
  RenderSettings::setSun(look.moonIntensity > look.sunIntensity ? moon.get() : sun.get());
  RenderSettings::setSkyTopColor(look.skyTop);
  RenderSettings::setSkyHorizonColor(look.skyHorizon);
  RenderSettings::setSkyBottomColor(look.skyBottom);
  // Written under water too, so the cameras' outside state keeps pace with the sun.
  for (const Ref<CameraWaterFog>& camera : cameraLooks_)
    if (camera && camera->outSideState) {
      camera->outSideState->fogcolor = look.fog;
      camera->outSideState->ambientLight = look.ambient;
    }
  // Under water the fog and ambient light in force are left alone; setting them here would paint
  // the daylight look over the sea's.
  if (!underWater()) {
    RenderSettings::setFogColor(look.fog);
    RenderSettings::setAmbientLight(look.ambient);
    RenderSettings::setAmbientIntensity(look.ambientIntensity);
  }
  for (size_t i = 0; i < lamps.size() && i < lampIntensity_.size(); ++i) {
    if (!lamps[i]) continue;
    // Scaled from the stored intensity, not the current one, which would shrink further every
    // frame. A lamp of 2 at a share of 0.6 burns at 1.2.
    lamps[i]->intensity = lampIntensity_[i] * look.lamps;
    // From a sun height of 10 degrees up the share is 0 and the lamps are switched off.
    lamps[i]->setEnabled(look.lamps > 0);
  }
}

void LevelDaylight::describe(TypeInfo<LevelDaylight>& t) {
  t.field("mMarlinor", &LevelDaylight::mMarlinor);
  t.field("timeOfDay", &LevelDaylight::timeOfDay);
  t.field("sun", &LevelDaylight::sun);
  t.field("moon", &LevelDaylight::moon);
  t.field("lamps", &LevelDaylight::lamps);
}

SEA_REGISTER(LevelDaylight);

}  // namespace sea
