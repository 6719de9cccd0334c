// The sun's shadow map: a depth texture seen from the sun, covering a box
// around a focus point (where the main camera looks), and the program that
// fills it.
#pragma once

#include <epoxy/gl.h>

#include <memory>

#include "engine/render/gl/GlProgram.h"
#include "platform/math.h"

namespace sea {

class ShadowMap {
 public:
  explicit ShadowMap(int size = 1024);
  ~ShadowMap();

  // Binds the map as the target and works out the light's matrix for a box
  // of `extent` metres around `focus` with the light travelling along `sunDir`.
  void begin(Vec3 focus, Vec3 sunDir, float extent);
  void end(int restoreWidth, int restoreHeight, GLuint restoreFramebuffer);
  const Mat4& lightViewProj() const { return lightViewProj_; }
  GLuint depthTexture() const { return depth_; }
  GlProgram& program() { return *program_; }

 private:
  int size_;
  GLuint fbo_ = 0, depth_ = 0;
  Mat4 lightViewProj_;
  std::unique_ptr<GlProgram> program_;
};

}  // namespace sea
