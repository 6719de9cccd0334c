// Drawing the world: cameras, sky, renderers, particles and shadows.
#include "engine/render/gl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/time/Clock.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleService.h"
#include "engine/render/RenderService.h"
#include "engine/render/gl/CloudNoise.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/render/gl/ViewMath.h"
#include "engine/core/scene/World.h"
#include "platform/particles.h"
#include "platform/scene.h"

namespace sea {

// A lamp of this frame: a point or spot light near the eye.
struct FrameLamp {
  Vec4 at;  // position, range
  Vec3 color;
};

// The sun of this frame, the lamps near the main camera and the scene's look.
struct FrameLight {
  Vec3 sunDir{-0.35f, -0.75f, 0.55f};  // the way the light travels
  Vec3 sunColor{1.0f, 0.95f, 0.86f};
  bool sunShadows = true;
  RenderLook look;
  std::vector<FrameLamp> lamps;
};

namespace {

// Render targets are small: the minimap shows its picture at about 200
// pixels, and every pixel costs on a software renderer.
constexpr int kTargetSize = 256;

// One sea material is enough to make the whole renderer sea: it casts no shadow and may be chosen
// by seaSurface.
bool isSea(const Renderer& r) {
  if (r.object().compareTag("Water")) return true;
  for (const MaterialPtr& m : r.sharedMaterials)
    if (m && m->shader == "Water") return true;
  return false;
}

// The scene's highest drawn water surface, if any: the open sea continues it.
Renderer* seaSurface() {
  Renderer* top = nullptr;
  for (Renderer* r : renderService().renderers())
    if (r->object().activeInHierarchy() && isSea(*r) &&
        (!top || r->transform().position().y > top->transform().position().y))
      top = r;
  return top;
}
constexpr float kShadowExtent = 45;
// How far the sky overhead is, for the fog: a little haze in clear air, none of it in thick fog.
constexpr float kZenithFogDistance = 150;
// The lit program takes this many lamps, the nearest to the main camera.
constexpr size_t kMaxLamps = 8;
// A camera that draws evenly lit (a map) sees the world in this light, whatever the hour.
constexpr float kEvenAmbient = 0.6f;
constexpr float kEvenSun = 0.38f;

Vec3 rgb(Color c) { return {c.x, c.y, c.z}; }

// The point and spot lights that shine, nearest to `eye` first, at most kMaxLamps.
std::vector<FrameLamp> lampsNear(Vec3 eye) {
  std::vector<std::pair<float, FrameLamp>> near;
  for (Light* l : Light::allLights()) {
    if (l->type == LightType::Directional || l->intensity <= 0 || l->range <= 0) continue;
    Vec3 p = l->transform().position();
    float reach = (p - eye).length() - l->range;
    near.push_back({reach, {{p.x, p.y, p.z, l->range}, rgb(l->color) * l->intensity}});
  }
  std::stable_sort(near.begin(), near.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<FrameLamp> out;
  for (size_t i = 0; i < near.size() && i < kMaxLamps; ++i) out.push_back(near[i].second);
  return out;
}

FrameLight frameLight(Engine& engine) {
  FrameLight f;
  f.look = engine.render().look();
  // The sun set in the scene's settings wins, then the first directional light in the list; with
  // neither, FrameLight's defaults stay.
  Light* sun = RenderSettings::sun();
  if (!sun)
    for (Light* l : Light::allLights())
      if (l->type == LightType::Directional) {
        sun = l;
        break;
      }
  if (sun) {
    f.sunDir = sun->transform().forward().normalized();
    f.sunColor = rgb(sun->color) * sun->intensity;
  }
  // The default direction is not quite of unit length (about 0.994), so it is normalized here too.
  f.sunDir = f.sunDir.normalized();
  return f;
}

// What a material asks of the surface programs: which kind of surface (0 lit,
// 1 unlit, 2 sea, 4 foam; 3, the sea seen by a map, is the drawing's choice)
// and whether it is blended.
enum SurfaceKind { kLitSurface = 0, kUnlitSurface = 1, kSeaSurface = 2, kSeaOnMap = 3, kFoamSurface = 4,
                   kSubmerged = 5 };
// How far off things under the water still show through it.
constexpr float kSeenUnderwater = 70;

struct MaterialUse {
  int kind = kLitSurface;
  bool transparent = false;
  bool skip = false;
};

MaterialUse useOf(const Material* m, const SceneObject& obj) {
  MaterialUse u;
  if (obj.compareTag("Water")) u.kind = kSeaSurface;
  if (!m) return u;
  const bool clearWater = m->shader == "ClearWater";
  if (m->shader == "Water" || clearWater) u.kind = kSeaSurface;
  else if (m->shader == "Unlit") u.kind = kUnlitSurface;
  else if (m->shader == "Foam") u.kind = kFoamSurface;
  else if (m->shader == "Skybox") u.skip = true;
  // The sea's surface is drawn opaque: the open sea lies under it anyway. Clear
  // water shows what lies beneath it.
  u.transparent = clearWater || (u.kind != kSeaSurface && (u.kind == kFoamSurface || m->shader == "Transparent" ||
                                                           m->shader == "Particles" || m->color().w < 0.999f));
  return u;
}

// A texture property's scale and offset, as the lit program takes them.
Vec4 textureST(const Material* m, std::string_view property) {
  if (!m) return {1, 1, 0, 0};
  Vec2 scale = m->getTextureScale(property), offset = m->getTextureOffset(property);
  return {scale.x, scale.y, offset.x, offset.y};
}

// How bright the stars shine under a sky of this colour overhead: not at all
// until it darkens, fully once it is dark.
float starLight(Color skyTop) {
  float t = clamp01((skyTop.x * 0.3f + skyTop.y * 0.5f + skyTop.z * 0.2f - 0.04f) / 0.12f);
  return 1 - t * t * (3 - 2 * t);
}

// How far `p` is from the nearest point of the box `b`; 0 inside it.
float distanceToBox(Vec3 p, const Bounds& b) {
  Vec3 lo = b.min(), hi = b.max();
  Vec3 nearest{std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
  return (p - nearest).length();
}

// A layer outside 0 to 31 has no bit in the mask and counts as seen; testing it first also avoids
// an undefined shift. Layer 3 with mask 8 gives (8 >> 3) & 1 = 1, so it is drawn.
bool inMask(const SceneObject& obj, int mask) { return obj.layer() < 0 || obj.layer() > 31 || (mask >> obj.layer()) & 1; }

}  // namespace

SceneRenderer::SceneRenderer() {
  auto surface = [](const char* name, const char* fragment, const std::string& defines) {
    std::string vertexPrelude = defines + shaders::kSkinning, prelude = defines + shaders::kSurfaceCommon;
    return std::make_unique<GlProgram>(name, shaders::kLitVertex, fragment, vertexPrelude.c_str(), prelude.c_str());
  };
  lit_[kLitSurface] = surface("lit", shaders::kLitFragment, "#define LIT_KIND 0\n");
  lit_[kUnlitSurface] = surface("unlit", shaders::kLitFragment, "#define LIT_KIND 1\n");
  lit_[kSeaSurface] = surface("sea", shaders::kSeaFragment, "#define SEA_SURFACE\n");
  lit_[kSeaOnMap] = surface("sea on a map", shaders::kSeaFragment, "#define SEA_SURFACE\n#define SEA_ON_MAP\n");
  lit_[kFoamSurface] = surface("foam", shaders::kFoamFragment, "");
  lit_[kSubmerged] = surface("seen through the water", shaders::kLitFragment, "#define LIT_KIND 2\n");
  sky_ = std::make_unique<GlProgram>("sky", shaders::kSkyVertex, shaders::kSkyFragment);
  flat_ = std::make_unique<GlProgram>("flat", shaders::kFlatVertex, shaders::kFlatFragment);
  shadows_ = std::make_unique<ShadowMap>();
  glGenVertexArrays(1, &skyVao_);
  cloudNoise_ = makeCloudNoise();
  backdropSea_ = std::make_shared<Mesh>("backdrop sea");
  backdropSea_->setVertices({{-1500, 0, -1500}, {-1500, 0, 1500}, {1500, 0, 1500}, {1500, 0, -1500}});
  backdropSea_->setNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
  backdropSea_->setUv({{-1500, -1500}, {-1500, 1500}, {1500, 1500}, {1500, -1500}});  // metres
  backdropSea_->setTriangles({0, 1, 2, 0, 2, 3});
}

SceneRenderer::~SceneRenderer() {
  for (auto& [name, t] : targets_) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
  }
  glDeleteVertexArrays(1, &skyVao_);
}

// Gives 0, GL's "no texture", until a camera has drawn to that name.
GLuint SceneRenderer::renderTarget(std::string_view name) const {
  auto it = targets_.find(name);
  return it == targets_.end() ? 0 : it->second.color;
}

SceneRenderer::Target& SceneRenderer::target(const std::string& name) {
  Target& t = targets_[name];
  // Made on first use and kept until the renderer goes; a set fbo means it is complete. Creating
  // one leaves its framebuffer bound, and drawCamera binds what it needs afterwards.
  if (t.fbo) return t;
  t.size = kTargetSize;
  glGenTextures(1, &t.color);
  glBindTexture(GL_TEXTURE_2D, t.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.size, t.size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // There are no mipmaps here, so the filter must not ask for them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &t.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.size, t.size);
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  return t;
}

void SceneRenderer::draw(Engine& engine, int width, int height, GLuint screen) {
  stats_ = {};
  time_ = float(engine.clock().time());
  FrameLight light = frameLight(engine);
  glBindFramebuffer(GL_FRAMEBUFFER, screen);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  std::vector<Camera*> cameras = Camera::allCameras();
  auto onScreen = std::find_if(cameras.begin(), cameras.end(), [](Camera* c) { return c->targetTexture.empty(); });
  if (onScreen == cameras.end()) {
    drawBackdrop(light, width, height);
    if (cameras.empty()) return;
  }
  Camera* main = Camera::main();
  if (!main) main = onScreen != cameras.end() ? *onScreen : cameras.front();
  Vec3 focus = main->transform().position() + main->transform().forward() * (kShadowExtent * 0.6f);
  light.lamps = lampsNear(main->transform().position());
  renderShadows(light, focus);
  glBindFramebuffer(GL_FRAMEBUFFER, screen);
  for (Camera* c : cameras) drawCamera(engine, *c, light, width, height, screen);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, screen);
  glViewport(0, 0, width, height);
}

namespace {

// What a renderer draws: the mesh on the GPU, its model matrix and, for a
// skinned mesh, its bones' matrices (mesh space to this object's space).
struct Drawn {
  // Null means there is nothing to draw; callers test it before asking the mesh cache.
  const Mesh* mesh = nullptr;
  Mat4 model;
  std::vector<Mat4> bones;
};

Drawn drawnOf(Renderer& r) {
  Drawn d;
  d.model = r.transform().localToWorldMatrix();
  if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&r)) {
    if (!skinned->sharedMesh) return d;
    d.mesh = skinned->sharedMesh.get();
    const auto& bind = d.mesh->bindPoses();
    // Without weights or bind poses the mesh is still drawn, but unskinned, as bones stays empty.
    if (d.mesh->boneWeights().empty() || bind.empty()) return d;
    Mat4 toLocal = r.transform().worldToLocalMatrix();
    // The shader's bone array has a fixed size, so bones past kMaxBones are left out.
    size_t count = std::min(bind.size(), size_t(shaders::kMaxBones));
    d.bones.resize(count);
    for (size_t i = 0; i < count; ++i) {
      Transform* bone = i < skinned->bones.size() ? skinned->bones[i].get() : nullptr;
      // Read right to left: the bind pose takes a vertex into the bone's space, the bone takes it
      // to the world, and toLocal brings it back to this object's space. The way back is needed
      // because uModel is set as well and would otherwise place the object twice. A missing bone
      // leaves its vertices as modelled.
      d.bones[i] = bone ? toLocal * bone->localToWorldMatrix() * bind[i] : Mat4::identity();
    }
    return d;
  }
  d.mesh = r.drawnMesh();
  return d;
}

// A surface program's model matrix, and the one its normals go by.
void placeModel(GlProgram& p, const Mat4& model) {
  p.set("uModel", model);
  Mat4 inverse = model.inverse(), normals;
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) normals.m[c][r] = inverse.m[r][c];
  p.set("uNormalModel", normals);
}

// Draws sub-mesh `s` of the bound vertex array.
void drawRange(const GlMesh& gl, size_t s) {
  const auto& range = gl.subMeshes[s];
  glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(size_t(range.first) * sizeof(uint32_t)));
}

// The program must already be in use. Both tests matter: a weighted mesh on a plain renderer has
// gl.skinned set but no bones, and is drawn as it stands.
void setBones(GlProgram& p, const Drawn& d, const GlMesh& gl) {
  bool skinned = gl.skinned && !d.bones.empty();
  p.set("uSkinned", skinned ? 1 : 0);
  // The matrices lie one after another in the vector, so the first one's address passes them all.
  if (skinned) glUniformMatrix4fv(p.uniform("uBones[0]"), GLsizei(d.bones.size()), GL_FALSE, &d.bones[0].m[0][0]);
}

}  // namespace

// The light comes by value, so these changes do not reach the cameras drawn later in the frame.
void SceneRenderer::drawBackdrop(FrameLight light, int width, int height) {
  // The menus' open sea under a high sun, waves rolling towards the viewer.
  light.sunShadows = false;
  light.sunDir = Vec3{0.75f, -0.5f, -0.45f}.normalized();
  View v;
  v.eye = {0, 7, 0};
  v.view = lookAlong(v.eye, Vec3{0, -0.12f, 1});
  // The lower bound of 1 avoids dividing by a zero height.
  v.proj = perspective(55, float(width) / float(std::max(height, 1)), 0.5f, 1500);
  v.viewProj = v.proj * v.view;
  v.farPlane = 1500;
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  setFrameUniforms(v, light);
  drawOpenSea(v, nullptr);
  drawSky(v, light);
}

void SceneRenderer::drawOpenSea(const View& v, const Renderer* like) {
  // The scene's own surface carried on to the horizon (the sea is shaded in
  // world space, so it runs on without a seam); opaque, at the same height,
  // pushed back in depth so that the surface wins where both are: it fills
  // the cracks where a rippling tile meets a still one, and the troughs
  // where it shows through are shaded alike.
  float level = 0;
  Color color{0.03f, 0.2f, 0.4f, 1};
  float gloss = 0.9f;
  const Material* m = like && !like->sharedMaterials.empty() ? like->sharedMaterials.front().get() : nullptr;
  if (like) level += like->transform().position().y;
  if (m) {
    color = m->color();
    color.w = 1;
    if (m->hasProperty("_Glossiness")) gloss = m->getFloat("_Glossiness");
  }
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glFrontFace(GL_CW);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2, 16);
  glStencilFunc(GL_ALWAYS, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  const GlMesh& gl = meshes_.get(*backdropSea_);
  Mat4 model;
  model.m[3][0] = v.eye.x;
  model.m[3][1] = level;
  model.m[3][2] = v.eye.z;
  GlProgram& lit = litFor(kSeaSurface, v);
  lit.use();
  placeModel(lit, model);
  lit.set("uSkinned", 0);
  setLamps(lit, nullptr);
  lit.set("uColor", color);
  lit.set("uGloss", gloss);
  lit.set("uSeaLevel", level);
  if (like) setBump(lit, m, *like);
  else lit.set("uBumped", 0);
  glBindVertexArray(gl.vao);
  glDrawElements(GL_TRIANGLES, gl.subMeshes[0].count, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  ++stats_.drawCalls;
}

void SceneRenderer::renderShadows(const FrameLight& light, Vec3 focus) {
  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  shadows_->begin(focus, light.sunDir, kShadowExtent);
  GlProgram& p = shadows_->program();
  glDisable(GL_CULL_FACE);
  for (Renderer* r : renderService().renderers()) {
    if (!r->castShadows || !r->object().activeInHierarchy() || isSea(*r)) continue;
    Bounds b = r->bounds();
    if ((b.center - focus).length() - b.extents.length() > kShadowExtent * 1.5f) continue;
    Drawn d = drawnOf(*r);
    if (!d.mesh || d.mesh->vertexCount() == 0) continue;
    const GlMesh& gl = meshes_.get(*d.mesh);
    p.set("uModel", d.model);
    setBones(p, d, gl);
    glBindVertexArray(gl.vao);
    for (size_t s = 0; s < gl.subMeshes.size(); ++s) drawRange(gl, s);
  }
  glBindVertexArray(0);
  shadows_->end(1, 1, GLuint(previous));
}

void SceneRenderer::drawCamera(Engine& engine, Camera& camera, const FrameLight& sceneLight, int width, int height,
                               GLuint screen) {
  if (!engine.world().preRender(camera)) return;
  FrameLight light = sceneLight;
  if (!camera.fog) light.look.fog = false;
  if (camera.evenLight) {
    light.look.ambientLight = Color{1, 1, 1, 1};
    light.look.ambientIntensity = kEvenAmbient;
    light.sunColor = Vec3{1, 1, 1} * kEvenSun;
    light.sunDir = Vec3{0.3f, -1, 0.2f}.normalized();
    light.sunShadows = false;
    light.lamps.clear();
  }
  ++stats_.cameras;
  int vx = 0, vy = 0, vw = width, vh = height;
  if (!camera.targetTexture.empty()) {
    Target& t = target(camera.targetTexture);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    vw = vh = t.size;
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    vx = int(std::lround(camera.rect.x * float(width)));
    vy = int(std::lround(camera.rect.y * float(height)));
    vw = int(std::lround(camera.rect.z * float(width)));
    vh = int(std::lround(camera.rect.w * float(height)));
  }
  if (vw <= 0 || vh <= 0) return;
  glViewport(vx, vy, vw, vh);
  glScissor(vx, vy, vw, vh);
  glEnable(GL_SCISSOR_TEST);

  View v;
  v.view = camera.worldToCameraMatrix();
  v.proj = camera.projectionMatrix(float(vw) / float(vh));
  v.viewProj = v.proj * v.view;
  v.eye = camera.transform().position();
  if (camera.orthographic) {
    Vec3 f = camera.transform().forward();
    v.along = {f.x, f.y, f.z, 1};
  }
  v.farPlane = camera.farClipPlane;
  v.cullingMask = camera.cullingMask;

  glDepthMask(GL_TRUE);
  glStencilMask(0xff);
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    case CameraClearFlags::SolidColor: {
      Color c = camera.backgroundColor;
      glClearColor(c.x, c.y, c.z, c.w);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    }
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
  setFrameUniforms(v, light);
  // The opaque world marks where the sea is the nearest surface (stencil 1), for what shows through it.
  glEnable(GL_STENCIL_TEST);
  drawRenderers(v, false);
  // A sea scene's water runs on to the horizon, under the surface it gives;
  // drawn after the world, it fills only what nothing nearer covers.
  Renderer* sea = seaSurface();
  if (sea && camera.clearFlags == CameraClearFlags::Skybox) drawOpenSea(v, sea);
  glDisable(GL_STENCIL_TEST);
  if (sea && camera.targetTexture.empty()) drawSubmerged(v, *sea);
  // The sky after the opaque world: only the pixels nothing covers pay for it.
  if (camera.clearFlags == CameraClearFlags::Skybox && camera.sky) drawSky(v, light);
  setFrameUniforms(v, light);
  drawRenderers(v, true);
  drawParticles(engine, v);
}

void SceneRenderer::drawSubmerged(const View& v, const Renderer& sea) {
  const float level = sea.transform().position().y;
  if (v.along.w > 0.5f || v.eye.y < level) return;  // a map's view, or an eye under the water
  const Frustum seen(v.viewProj);
  std::vector<Renderer*> under;
  for (Renderer* r : renderService().renderers()) {
    if (!r->object().activeInHierarchy() || !inMask(r->object(), v.cullingMask) || isSea(*r)) continue;
    Bounds b = r->bounds();
    if (b.min().y >= level || (b.center - v.eye).length() - b.extents.length() > kSeenUnderwater) continue;
    if (!seen.mayHold(b.center, b.extents.length())) continue;
    bool blended = false;
    for (const MaterialPtr& m : r->sharedMaterials) blended |= useOf(m.get(), r->object()).transparent;
    if (!blended) under.push_back(r);
  }
  if (under.empty()) return;
  // Where the sea is in front (stencil 1) and the thing lies behind it; each pixel once.
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_GREATER);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  GlProgram& p = *lit_[kSubmerged];
  p.use();
  p.set("uSeaLevel", level);
  const Material* water = sea.sharedMaterial().get();
  p.set("uWaterColor", rgb(water && water->hasProperty("_Color") ? water->color() : Color{0.05f, 0.26f, 0.4f, 1}));
  for (Renderer* r : under) {
    Drawn d = drawnOf(*r);
    if (!d.mesh || d.mesh->vertexCount() == 0) continue;
    const GlMesh& gl = meshes_.get(*d.mesh);
    placeModel(p, d.model);
    setBones(p, d, gl);
    const Bounds bounds = r->bounds();
    setLamps(p, &bounds);
    glBindVertexArray(gl.vao);
    for (size_t s = 0; s < gl.subMeshes.size(); ++s) {
      const auto& mats = r->sharedMaterials;
      const Material* m = mats.empty() ? nullptr : mats[std::min(s, mats.size() - 1)].get();
      p.set("uColor", m && m->hasProperty("_Color") ? m->color() : Color{1, 1, 1, 1});
      p.set("uTexST", textureST(m, "_MainTex"));
      drawSubMesh(gl, s, m);
    }
  }
  glBindVertexArray(0);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
}

void SceneRenderer::drawSky(const View& v, const FrameLight& light) {
  const RenderLook& look = light.look;
  sky_->use();
  sky_->set("uInvViewProj", v.viewProj.inverse());
  sky_->set("uSkyTop", rgb(look.skyTopColor));
  sky_->set("uSkyHorizon", rgb(look.skyHorizonColor));
  sky_->set("uSkyBottom", rgb(look.skyBottomColor));
  sky_->set("uSunDir", light.sunDir);
  sky_->set("uSunColor", light.sunColor);
  sky_->set("uAmbient", rgb(look.ambientLight) * look.ambientIntensity);
  sky_->set("uCloudCover", clamp01(look.cloudCover));
  sky_->set("uStarLight", starLight(look.skyTopColor));
  sky_->set("uTime", time_);
  sky_->set("uCloudTex", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures_.get(cloudNoise_.get()));
  sky_->set("uFogColor", rgb(look.fogColor));
  sky_->set("uFogAmount", look.fog ? RenderSettings::fogAmount(v.farPlane) : 0.0f);
  sky_->set("uFogZenith", look.fog ? RenderSettings::fogAmount(std::min(v.farPlane, kZenithFogDistance)) : 0.0f);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  ++stats_.drawCalls;
}

void SceneRenderer::setFrameUniforms(const View& v, const FrameLight& light) {
  const RenderLook& look = light.look;
  lampAt_.clear();
  lampColor_.clear();
  for (const FrameLamp& lamp : light.lamps) {
    lampAt_.push_back(lamp.at);
    lampColor_.push_back(lamp.color);
  }
  for (auto& lit : lit_) {
    lit->use();
    lit->set("uViewProj", v.viewProj);
    lit->set("uLightViewProj", shadows_->lightViewProj());
    lit->set("uCamPos", v.eye);
    lit->set("uViewAlong", v.along);
    lit->set("uSunDir", light.sunDir);
    lit->set("uSunColor", light.sunColor);
    lit->set("uAmbient", rgb(look.ambientLight) * look.ambientIntensity);
    lit->set("uFogMode", look.fog ? int(look.fogMode) + 1 : 0);
    lit->set("uFogColor", rgb(look.fogColor));
    lit->set("uFogParams", Vec3{look.fogDensity, look.fogStartDistance, look.fogEndDistance});
    lit->set("uSkyTop", rgb(look.skyTopColor));
    lit->set("uSkyHorizon", rgb(look.skyHorizonColor));
    lit->set("uHazeFar", std::max(v.farPlane, 1.0f));
    lit->set("uTime", time_);
    lit->set("uShadows", light.sunShadows ? 1 : 0);
    lit->set("uMainTex", 0);
    lit->set("uShadowMap", 1);
    lit->set("uBumpMap", 2);
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadows_->depthTexture());
  glActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::setLamps(GlProgram& p, const Bounds* lit) {
  std::vector<Vec4> at;
  std::vector<Vec3> color;
  for (size_t i = 0; i < lampAt_.size(); ++i) {
    // A lamp throws nothing past its range: what lies wholly beyond it does not pay for it.
    Vec3 lamp{lampAt_[i].x, lampAt_[i].y, lampAt_[i].z};
    if (lit && distanceToBox(lamp, *lit) >= lampAt_[i].w) continue;
    at.push_back(lampAt_[i]);
    color.push_back(lampColor_[i]);
  }
  p.set("uLampCount", int(at.size()));
  if (at.empty()) return;
  glUniform4fv(p.uniform("uLampAt[0]"), GLsizei(at.size()), &at[0].x);
  glUniform3fv(p.uniform("uLampColor[0]"), GLsizei(color.size()), &color[0].x);
}

GlProgram& SceneRenderer::litFor(int kind, const View& v) {
  // Seen from straight above, orthographically, the sea is a map's.
  if (kind == kSeaSurface && v.along.w > 0.5f) kind = kSeaOnMap;
  return *lit_[size_t(kind)];
}

void SceneRenderer::drawRenderers(const View& v, bool transparent) {
  std::vector<std::pair<float, Renderer*>> order;
  const Frustum seen(v.viewProj);
  for (Renderer* r : renderService().renderers()) {
    if (!r->object().activeInHierarchy() || !inMask(r->object(), v.cullingMask)) continue;
    bool blended = false;
    for (const MaterialPtr& m : r->sharedMaterials) blended |= useOf(m.get(), r->object()).transparent;
    if (blended != transparent) continue;
    // What lies wholly outside the view is not sent to be drawn at all.
    Bounds b = r->bounds();
    if (!seen.mayHold(b.center, b.extents.length())) continue;
    order.emplace_back((b.center - v.eye).lengthSquared(), r);
  }
  // Opaque things nearest first, so that what they hide is never shaded;
  // blended ones farthest first, so that each shows through the next.
  std::stable_sort(order.begin(), order.end(),
                   [transparent](auto& a, auto& b) { return transparent ? a.first > b.first : a.first < b.first; });
  if (transparent) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // meshes wind their front faces clockwise
  for (auto& [distance, r] : order) drawRenderer(*r, v);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void SceneRenderer::drawRenderer(Renderer& r, const View& v) {
  Drawn d = drawnOf(r);
  if (!d.mesh || d.mesh->vertexCount() == 0) return;
  const Bounds bounds = r.bounds();
  const GlMesh& gl = meshes_.get(*d.mesh);
  glBindVertexArray(gl.vao);
  GlProgram* placed = nullptr;  // the program that has this renderer's pose
  for (size_t s = 0; s < gl.subMeshes.size(); ++s) {
    const auto& mats = r.sharedMaterials;
    const Material* m = mats.empty() ? nullptr : mats[std::min(s, mats.size() - 1)].get();
    MaterialUse use = useOf(m, r.object());
    if (use.skip) continue;
    GlProgram& lit = litFor(use.kind, v);
    if (&lit != placed) {
      lit.use();
      placeModel(lit, d.model);
      setBones(lit, d, gl);
      setLamps(lit, &bounds);
      placed = &lit;
    }
    // Without a material a mesh shows its own colours.
    glStencilFunc(GL_ALWAYS, use.kind == kSeaSurface ? 1 : 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    Color color = m && m->hasProperty("_Color") ? m->color() : Color{1, 1, 1, 1};
    // The sea is drawn opaque (clear water is not): a map that shows a
    // camera's picture takes its alpha as it is.
    if (use.kind == kSeaSurface && !use.transparent) color.w = 1;
    lit.set("uColor", color);
    lit.set("uTexST", textureST(m, "_MainTex"));
    lit.set("uGloss", m && m->hasProperty("_Glossiness") ? m->getFloat("_Glossiness") : 0.15f);
    if (use.kind == kSeaSurface) {
      setBump(lit, m, r);
      lit.set("uSeaLevel", r.transform().position().y);
    }
    drawSubMesh(gl, s, m);
  }
  glBindVertexArray(0);
}

void SceneRenderer::drawSubMesh(const GlMesh& gl, size_t s, const Material* m) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures_.get(m ? m->mainTexture().get() : nullptr));
  drawRange(gl, s);
  ++stats_.drawCalls;
}

void SceneRenderer::setBump(GlProgram& p, const Material* m, const Renderer& surface) {
  TexturePtr bump = m ? m->getTexture("_BumpMap") : nullptr;
  p.set("uBumped", bump ? 1 : 0);
  if (!bump) return;
  // As many repeats across the surface as the material gives, laid in the world.
  float repeat = std::max(surface.bounds().size().x, 0.01f) / std::max(m->getTextureScale("_BumpMap").x, 0.01f);
  p.set("uBumpRepeat", repeat);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, textures_.get(bump.get()));
  glActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::drawParticles(Engine& engine, const View& v) {
  const auto& systems = engine.particles().systems();
  if (systems.empty()) return;
  // The camera's right and up in the world, from the rows of its view matrix.
  Vec3 right{v.view.m[0][0], v.view.m[1][0], v.view.m[2][0]};
  Vec3 up{v.view.m[0][1], v.view.m[1][1], v.view.m[2][1]};
  glEnable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  // Laid-over particles first, then the added ones, whose order does not matter.
  for (ParticleBlending blending : {ParticleBlending::Alpha, ParticleBlending::Additive}) {
    glBlendFunc(GL_SRC_ALPHA, blending == ParticleBlending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    particles_.begin(*flat_, v.viewProj);
    for (ParticleSystem* s : systems) {
      if (s->blending != blending || !s->object().activeInHierarchy() || !inMask(s->object(), v.cullingMask)) continue;
      Mat4 toWorld = s->simulationSpace == ParticleSpace::Local ? s->transform().localToWorldMatrix() : Mat4::identity();
      for (const Particle& p : s->particles()) {
        float h = p.size * 0.5f;
        // Drawn a half size nearer the eye, so the sea does not cut quads floating on it in half.
        Vec3 at = toWorld.transformPoint(p.position);
        at += (v.eye - at).normalized() * h;
        Color c = p.color.toColor();
        float life = p.startLifetime > 0 ? clamp01(p.remainingLifetime / p.startLifetime) : 1;
        c.w *= std::min(1.0f, life * 3);
        const Vec3 corners[4] = {at - right * h - up * h, at + right * h - up * h, at + right * h + up * h,
                                 at - right * h + up * h};
        particles_.quad(corners, c, flatSoftDot(), textures_.white());
      }
    }
    particles_.flush();
    ++stats_.drawCalls;
  }
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Call once after all drawing of the frame: called between cameras, it would drop what only later
// ones use and make them upload it again.
void SceneRenderer::endFrame() {
  meshes_.endFrame();
  textures_.endFrame();
}

}  // namespace sea
