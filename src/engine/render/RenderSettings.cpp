// The scene-wide render settings and the component that sets them from a
// scene file.
#include <cmath>

#include "engine/render/RenderService.h"
#include "platform/camera.h"

namespace sea {

namespace {
// Gives static access to the scene-wide look and sun, which live in the current engine's render
// service; nothing is stored here, so each call acts on whichever engine is current. A
// RenderSettingsAsset carries the same kind of values as fields and copies them into that service
// when it is created. After that the setters change the live look, not the asset. fogAmount()
// reads the live look and turns a distance into a share of fog.
RenderLook& look() { return renderService().look(); }
}  // namespace

bool RenderSettings::fog() { return look().fog; }
void RenderSettings::setFog(bool on) { look().fog = on; }
FogMode RenderSettings::fogMode() { return look().fogMode; }
void RenderSettings::setFogMode(FogMode mode) { look().fogMode = mode; }
Color RenderSettings::fogColor() { return look().fogColor; }
void RenderSettings::setFogColor(Color c) { look().fogColor = c; }
float RenderSettings::fogDensity() { return look().fogDensity; }
void RenderSettings::setFogDensity(float d) { look().fogDensity = d; }
float RenderSettings::fogStartDistance() { return look().fogStartDistance; }
void RenderSettings::setFogStartDistance(float d) { look().fogStartDistance = d; }
float RenderSettings::fogEndDistance() { return look().fogEndDistance; }
void RenderSettings::setFogEndDistance(float d) { look().fogEndDistance = d; }
Color RenderSettings::ambientLight() { return look().ambientLight; }
void RenderSettings::setAmbientLight(Color c) { look().ambientLight = c; }
float RenderSettings::ambientIntensity() { return look().ambientIntensity; }
void RenderSettings::setAmbientIntensity(float i) { look().ambientIntensity = i; }
Light* RenderSettings::sun() { return renderService().sun().get(); }
void RenderSettings::setSun(Light* light) { renderService().sun() = light; }
Color RenderSettings::skyTopColor() { return look().skyTopColor; }
void RenderSettings::setSkyTopColor(Color c) { look().skyTopColor = c; }
Color RenderSettings::skyHorizonColor() { return look().skyHorizonColor; }
void RenderSettings::setSkyHorizonColor(Color c) { look().skyHorizonColor = c; }
Color RenderSettings::skyBottomColor() { return look().skyBottomColor; }
void RenderSettings::setSkyBottomColor(Color c) { look().skyBottomColor = c; }
float RenderSettings::cloudCover() { return look().cloudCover; }
// The only setter here that limits its value; the others store what they are given.
void RenderSettings::setCloudCover(float cover) { look().cloudCover = clamp01(cover); }

// Gives 0 for a clear view and approaches or reaches 1 for full fog, by the curve the current mode
// selects.
float RenderSettings::fogAmount(float distance) {
  const RenderLook& l = look();
  if (!l.fog) return 0;
  switch (l.fogMode) {
    case FogMode::Linear:
      // With no room between start and end the division below would be by zero or a negative
      // number, so fog becomes a hard step at the end distance.
      if (l.fogEndDistance <= l.fogStartDistance) return distance >= l.fogEndDistance ? 1.0f : 0.0f;
      // With start 10 and end 50, a distance of 30 gives 20 / 40 = 0.5; nearer than 10 gives 0 and
      // beyond 50 gives 1.
      return clamp01((distance - l.fogStartDistance) / (l.fogEndDistance - l.fogStartDistance));
    case FogMode::Exponential:
      // With density 0.02, a distance of 50 gives 1 - exp(-1), about 0.63.
      return 1 - std::exp(-l.fogDensity * distance);
    case FogMode::ExponentialSquared: {
      // Squaring keeps near things clearer: with density 0.02, a distance of 25 gives k = 0.5 and
      // about 0.22 fog, where the plain exponential gives about 0.39.
      float k = l.fogDensity * distance;
      return 1 - std::exp(-k * k);
    }
  }
  // Reached only when the mode holds none of the values above; it then counts as no fog.
  return 0;
}

void RenderSettings::resetToDefaults() {
  look() = RenderLook{};
  renderService().sun() = nullptr;
}

// The sun is assigned even when the asset has none, so one set earlier does not linger.
void RenderSettingsAsset::apply() const {
  RenderLook& l = look();
  l.fog = fog;
  l.fogMode = fogMode;
  l.fogColor = fogColor;
  l.fogDensity = fogDensity;
  l.fogStartDistance = fogStartDistance;
  l.fogEndDistance = fogEndDistance;
  l.ambientLight = ambientLight;
  l.ambientIntensity = ambientIntensity;
  l.skyTopColor = skyTopColor;
  l.skyHorizonColor = skyHorizonColor;
  l.skyBottomColor = skyBottomColor;
  // The field can be filled without passing through setCloudCover(), so the limit is applied again
  // here.
  l.cloudCover = clamp01(cloudCover);
  renderService().sun() = sun;
}

// If several of these assets are created, the last one decides the settings.
void RenderSettingsAsset::onCreate() { apply(); }

void RenderSettingsAsset::describe(TypeInfo<RenderSettingsAsset>& t) {
  t.field("fog", &RenderSettingsAsset::fog);
  t.field("fogMode", &RenderSettingsAsset::fogMode);
  t.field("fogColor", &RenderSettingsAsset::fogColor);
  t.field("fogDensity", &RenderSettingsAsset::fogDensity);
  t.field("fogStartDistance", &RenderSettingsAsset::fogStartDistance);
  t.field("fogEndDistance", &RenderSettingsAsset::fogEndDistance);
  t.field("ambientLight", &RenderSettingsAsset::ambientLight);
  t.field("ambientIntensity", &RenderSettingsAsset::ambientIntensity);
  t.field("sun", &RenderSettingsAsset::sun);
  t.field("skyTopColor", &RenderSettingsAsset::skyTopColor);
  t.field("skyHorizonColor", &RenderSettingsAsset::skyHorizonColor);
  t.field("skyBottomColor", &RenderSettingsAsset::skyBottomColor);
  t.field("cloudCover", &RenderSettingsAsset::cloudCover);
}

SEA_REGISTER(RenderSettingsAsset);

}  // namespace sea
