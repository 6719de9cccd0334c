// The sun's shadow map.
#include "engine/render/gl/ShadowMap.h"

#include <cmath>

#include "engine/render/gl/ShaderSources.h"
#include "engine/render/gl/ViewMath.h"

namespace sea {

// Renders depth from the sun into a square texture that the lit program later compares against.
// begin() binds and clears the map and sets the light's matrix, the casters are then drawn with
// program(), and end() gives back the caller's framebuffer and viewport. The matrix stays as it
// was until the next begin(), because lit draws must look up the map with the one that filled it.
ShadowMap::ShadowMap(int size) : size_(size) {
  program_ = std::make_unique<GlProgram>("shadow", shaders::kShadowVertex, shaders::kShadowFragment, shaders::kSkinning);
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The lit program's sampler2DShadow needs compare mode; a lookup then returns how lit a point
  // is, not a depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &fbo_);
  glDeleteTextures(1, &depth_);
}

void ShadowMap::begin(Vec3 focus, Vec3 sunDir, float extent) {
  // Snap the box to whole texels so shadows do not shimmer as the camera moves.
  float texel = 2 * extent / float(size_);
  Mat4 rot = lookAlong({0, 0, 0}, sunDir);
  Vec3 local = rot.transformPoint(focus);
  // Rounding happens along the light's own axes: with extent 51.2 and 1024 texels a texel is 0.1,
  // so 3.27 becomes 3.2.
  local.x = std::floor(local.x / texel) * texel;
  local.y = std::floor(local.y / texel) * texel;
  Mat4 view = rot;
  view.m[3][0] = -local.x;
  view.m[3][1] = -local.y;
  view.m[3][2] = -local.z;
  lightViewProj_ = orthographic(extent, extent, -extent * 2, extent * 2) * view;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size_, size_);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Stores depths slightly farther from the sun, more so on slopes, so that a surface does not
  // shade itself.
  glPolygonOffset(2.0f, 4.0f);
  program_->use();
  program_->set("uLightViewProj", lightViewProj_);
}

void ShadowMap::end(int w, int h, GLuint framebuffer) {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, w, h);
}

}  // namespace sea
