// Cameras and their projections, lights, and the scene's render settings
// (fog, ambient light, sun, sky colours).
//
// Camera space is left-handed like the world: +X right, +Y up, +Z along the
// view. Screen points are in pixels from the bottom-left corner, with z the
// distance along the view; viewport points run 0 … 1 across the camera's
// rect. Every projection takes the size of the screen it is for; the short
// forms use Camera::screenSize() (1280 × 720 until the window says otherwise).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/enum_text.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/reflect.h"

namespace sea {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
inline std::span<const char* const> enumTexts(CameraClearFlags) {
  static constexpr const char* words[] = {"skybox", "solidColor", "depth", "nothing"};
  return words;
}
template <>
struct FieldCodec<CameraClearFlags> : EnumTextCodec<CameraClearFlags> {};

// Bits of Camera::depthTextureMode.
struct DepthTextureMode {
  static constexpr int None = 0;
  static constexpr int Depth = 1;
  static constexpr int DepthNormals = 2;
};

class Camera : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60;       // vertical, degrees
  float orthographicSize = 5;   // half the view's height, world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  float depth = 0;              // cameras draw in rising depth order
  Vec4 rect{0, 0, 1, 1};        // x, y, width, height as fractions of the screen
  std::string targetTexture;    // name of the texture drawn into; empty: the screen
  int depthTextureMode = DepthTextureMode::None;
  int cullingMask = -1;
  bool fog = true;              // false: draws without the scene's fog
  bool sky = true;              // false: a skybox clear leaves the sky out
  bool evenLight = false;       // true: draws evenly lit, as a map is, whatever the hour (no shadows, no lamps)

  // The enabled camera on an active object tagged "MainCamera" with the
  // lowest depth (the first enabled of equal ones), or nullptr.
  static Camera* main();
  // Enabled cameras on active objects, by depth, then in the order enabled.
  static std::vector<Camera*> allCameras();
  static Vec2 screenSize();
  static void setScreenSize(Vec2 pixels);

  // Width over height of this camera's part of a screen of that size.
  float aspect(Vec2 screen) const;
  // World to camera space (the camera's pose, scale ignored).
  Mat4 worldToCameraMatrix() const;
  // Camera space to clip space (x, y, z in -1 … 1 after the divide by w).
  Mat4 projectionMatrix(float aspect) const;

  Vec3 worldToViewportPoint(Vec3 world, Vec2 screen) const;
  Vec3 viewportToWorldPoint(Vec3 viewport, Vec2 screen) const;
  Ray viewportPointToRay(Vec2 viewport, Vec2 screen) const;
  Vec3 worldToScreenPoint(Vec3 world, Vec2 screen) const;
  Vec3 screenToWorldPoint(Vec3 point, Vec2 screen) const;
  Ray screenPointToRay(Vec2 point, Vec2 screen) const;
  Vec3 worldToViewportPoint(Vec3 world) const { return worldToViewportPoint(world, screenSize()); }
  Vec3 viewportToWorldPoint(Vec3 viewport) const { return viewportToWorldPoint(viewport, screenSize()); }
  Ray viewportPointToRay(Vec2 viewport) const { return viewportPointToRay(viewport, screenSize()); }
  Vec3 worldToScreenPoint(Vec3 world) const { return worldToScreenPoint(world, screenSize()); }
  Vec3 screenToWorldPoint(Vec3 point) const { return screenToWorldPoint(point, screenSize()); }
  Ray screenPointToRay(Vec2 point) const { return screenPointToRay(point, screenSize()); }

  void onEnable() override;
  void onDisable() override;
  void inspect(Value& out) const override;
  static void describe(TypeInfo<Camera>& t);
};

enum class LightType { Directional, Point, Spot };
inline std::span<const char* const> enumTexts(LightType) {
  static constexpr const char* words[] = {"directional", "point", "spot"};
  return words;
}
template <>
struct FieldCodec<LightType> : EnumTextCodec<LightType> {};

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;       // point and spot lights, world units
  float spotAngle = 30;   // degrees
  bool shadows = false;

  // Enabled lights on active objects, in the order enabled.
  static std::vector<Light*> allLights();

  void onEnable() override;
  void onDisable() override;
  void inspect(Value& out) const override;
  static void describe(TypeInfo<Light>& t);
};

enum class FogMode { Linear, Exponential, ExponentialSquared };
inline std::span<const char* const> enumTexts(FogMode) {
  static constexpr const char* words[] = {"linear", "exponential", "exp2"};
  return words;
}
template <>
struct FieldCodec<FogMode> : EnumTextCodec<FogMode> {};

// The scene-wide look. Every scene load puts the defaults back before the
// new scene's RenderSettingsAsset (if any) applies its values.
struct RenderSettings {
  static bool fog();
  static void setFog(bool on);
  static FogMode fogMode();
  static void setFogMode(FogMode mode);
  static Color fogColor();
  static void setFogColor(Color c);
  static float fogDensity();  // exponential modes
  static void setFogDensity(float d);
  static float fogStartDistance();  // linear mode
  static void setFogStartDistance(float d);
  static float fogEndDistance();
  static void setFogEndDistance(float d);
  static Color ambientLight();
  static void setAmbientLight(Color c);
  static float ambientIntensity();
  static void setAmbientIntensity(float i);
  // The light that stands for the sun, or nullptr (drawing then takes the
  // first directional light).
  static Light* sun();
  static void setSun(Light* light);
  static Color skyTopColor();
  static void setSkyTopColor(Color c);
  static Color skyHorizonColor();
  static void setSkyHorizonColor(Color c);
  static Color skyBottomColor();
  static void setSkyBottomColor(Color c);
  // Share of the sky the clouds cover, 0 … 1 (kept within).
  static float cloudCover();
  static void setCloudCover(float cover);
  // How much of a point `distance` away is hidden by fog: 0 … 1, 0 with fog off.
  static float fogAmount(float distance);
  static void resetToDefaults();
};

// The values of the render settings, with their defaults.
struct RenderLook {
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  Color ambientLight{0.212f, 0.227f, 0.259f, 1};
  float ambientIntensity = 1;
  Color skyTopColor{0.33f, 0.55f, 0.85f, 1};
  Color skyHorizonColor{0.75f, 0.85f, 0.95f, 1};
  Color skyBottomColor{0.28f, 0.33f, 0.38f, 1};
  float cloudCover = 0.45f;  // share of the sky the clouds cover, 0 … 1
};

// A scene's render settings, as a component of some object of the scene.
// When it is created (and again once its scene has loaded) it applies
// every value below; values it leaves out are the defaults.
class RenderSettingsAsset : public Component {
 public:
  bool fog = RenderLook{}.fog;
  FogMode fogMode = RenderLook{}.fogMode;
  Color fogColor = RenderLook{}.fogColor;
  float fogDensity = RenderLook{}.fogDensity;
  float fogStartDistance = RenderLook{}.fogStartDistance;
  float fogEndDistance = RenderLook{}.fogEndDistance;
  Color ambientLight = RenderLook{}.ambientLight;
  float ambientIntensity = RenderLook{}.ambientIntensity;
  Ref<Light> sun;
  Color skyTopColor = RenderLook{}.skyTopColor;
  Color skyHorizonColor = RenderLook{}.skyHorizonColor;
  Color skyBottomColor = RenderLook{}.skyBottomColor;
  float cloudCover = RenderLook{}.cloudCover;

  void apply() const;
  void onCreate() override;
  static void describe(TypeInfo<RenderSettingsAsset>& t);
};

}  // namespace sea
