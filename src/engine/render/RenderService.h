// The render data of one engine: the scene's render settings, the cameras,
// lights and renderers that are live, the screen size, and the shared
// meshes, textures and materials by name. Drawing reads from here.
#pragma once

#include <vector>

#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/TextureLibrary.h"
#include "platform/render.h"

namespace sea {

class Engine;

class RenderService {
 public:
  explicit RenderService(Engine& engine);

  RenderLook& look() { return look_; }
  Ref<Light>& sun() { return sun_; }
  // Back to the default look, as a scene starts loading.
  void resetSceneSettings();

  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 pixels);
  // The 3D scene is drawn at this fraction of the screen's size (0.5 … 1)
  // and scaled up to it; the UI is drawn at the full size.
  float renderScale() const { return renderScale_; }
  void setRenderScale(float scale);

  // Live components, in the order they became live.
  void add(Camera& c) { cameras_.push_back(&c); }
  void remove(Camera& c) { std::erase(cameras_, &c); }
  void add(Light& l) { lights_.push_back(&l); }
  void remove(Light& l) { std::erase(lights_, &l); }
  void add(Renderer& r) { renderers_.push_back(&r); }
  void remove(Renderer& r) { std::erase(renderers_, &r); }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Light*>& lights() const { return lights_; }
  const std::vector<Renderer*>& renderers() const { return renderers_; }
  void add(TrailRenderer& t) { trails_.push_back(&t); }
  void remove(TrailRenderer& t) { std::erase(trails_, &t); }
  // Every live trail keeps where its object is now (once a frame, after the late frame).
  void recordTrails();

  MeshLibrary& meshes() { return meshes_; }
  TextureLibrary& textures() { return textures_; }
  MaterialLibrary& materials() { return materials_; }

 private:
  RenderLook look_;
  Ref<Light> sun_;
  Vec2 screenSize_{1280, 720};
  float renderScale_ = 1;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<Renderer*> renderers_;
  std::vector<TrailRenderer*> trails_;
  MeshLibrary meshes_;
  TextureLibrary textures_;
  MaterialLibrary materials_;
};

// The render service of the current engine.
RenderService& renderService();

}  // namespace sea
