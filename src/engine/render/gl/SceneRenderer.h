// Drawing the 3D world of the current engine: every enabled camera in depth
// order into its part of the screen (or into its target texture, as the
// minimap's camera does), each with the sky, the opaque renderers, the
// transparent ones from back to front and the particle systems as
// camera-facing quads; the sun's shadow map for the boat, sharks and
// everything else that casts shadows near the main camera.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/FlatBatch.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/ShadowMap.h"
#include "platform/render.h"

namespace sea {

class Engine;
struct FrameLight;

// What the last frame drew.
struct SceneDrawStats {
  int drawCalls = 0;
  int cameras = 0;
};

class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();

  // Draws the world into `framebuffer` (0: the window) of that size.
  void draw(Engine& engine, int width, int height, GLuint framebuffer);
  // The colour texture a camera with this targetTexture draws into, or 0.
  GLuint renderTarget(std::string_view name) const;
  GlTextureCache& textures() { return textures_; }
  const SceneDrawStats& stats() const { return stats_; }
  // Drops GPU copies that were not drawn since the last call.
  void endFrame();

 private:
  struct Target {
    GLuint fbo = 0, color = 0, depth = 0;
    int size = 0;
  };
  struct View {
    Mat4 view, proj, viewProj;
    Vec3 eye;
    Vec4 along;  // an orthographic view's direction, w 1; all 0 for a perspective eye
    float farPlane = 1000;
    int cullingMask = -1;
  };
  Target& target(const std::string& name);
  void drawCamera(Engine& engine, Camera& camera, const FrameLight& light, int width, int height, GLuint screen);
  void drawSky(const View& v, const FrameLight& light);
  // What lies under the water near the eye, showing through the sea in
  // front of it, fading with depth and distance.
  void drawSubmerged(const View& v, const Renderer& sea);
  void drawRenderers(const View& v, bool transparent);
  void drawRenderer(Renderer& r, const View& v);
  // The frame's lamps for the next draws of `p`: those that reach the box
  // `lit`, or all of them without one.
  void setLamps(GlProgram& p, const Bounds* lit);
  // The lit program for a kind of surface (see MaterialUse) seen in `v`.
  GlProgram& litFor(int kind, const View& v);
  // The sea's bump map ("_BumpMap" of `m`) for the next draws of `p`, its
  // repeats across `surface` laid in the world; none without a material or a
  // bump map.
  void setBump(GlProgram& p, const Material* m, const Renderer& surface);
  // Sub-mesh `s` of the bound `gl` with `m`'s main texture, counted as a draw call.
  void drawSubMesh(const GlMesh& gl, size_t s, const Material* m);
  void drawParticles(Engine& engine, const View& v);
  void setFrameUniforms(const View& v, const FrameLight& light);
  void renderShadows(const FrameLight& light, Vec3 focus);
  // Scenes without a camera (the menus) stand on an open sea.
  void drawBackdrop(FrameLight light, int width, int height);
  // The open sea to the horizon below the eye, continuing the surface `like`
  // (a renderer of the scene's water; nullptr: the menus' plain deep blue at 0).
  void drawOpenSea(const View& v, const Renderer* like);

  // The program built for each kind of surface: lit, unlit, sea, the sea on a map, foam, seen through the water.
  std::array<std::unique_ptr<GlProgram>, 6> lit_;
  std::unique_ptr<GlProgram> sky_, flat_;
  std::unique_ptr<ShadowMap> shadows_;
  GlMeshCache meshes_;
  GlTextureCache textures_;
  FlatBatch particles_;
  GLuint skyVao_ = 0;
  MeshPtr backdropSea_;
  TexturePtr cloudNoise_;  // the tiling noise the clouds are made of
  std::map<std::string, Target, std::less<>> targets_;
  float time_ = 0;
  // The lamps of the camera being drawn: position and range, colour times intensity.
  std::vector<Vec4> lampAt_;
  std::vector<Vec3> lampColor_;
  SceneDrawStats stats_;
};

}  // namespace sea
