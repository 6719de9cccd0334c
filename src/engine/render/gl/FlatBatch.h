// Quads of the flat program gathered and drawn together: UI rectangles,
// glyphs and particles. A change of texture draws what was gathered first.
#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "engine/render/gl/GlVertexLayout.h"
#include "engine/render/gl/ShaderSources.h"

namespace sea {

class GlProgram;

class FlatBatch {
 public:
  FlatBatch();
  ~FlatBatch();
  FlatBatch(const FlatBatch&) = delete;
  FlatBatch& operator=(const FlatBatch&) = delete;

  // Starts gathering for `program` with this projection (pixels or world to clip).
  void begin(GlProgram& program, const Mat4& projection);
  // A quad from its four corners (bottom-left, bottom-right, top-right,
  // top-left) with uv 0 … 1 unless given, in `texture`.
  void quad(const Vec3 corners[4], Color color, Vec4 shape, GLuint texture, Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1});
  // An axis-aligned rectangle in the plane z = 0.
  void rect(float x, float y, float w, float h, Color color, Vec4 shape, GLuint texture, Vec2 uv0 = {0, 0},
            Vec2 uv1 = {1, 1});
  void flush();
  // Draw calls since the last begin.
  int drawCalls() const { return drawCalls_; }

 private:
  int drawCalls_ = 0;
  GlProgram* program_ = nullptr;
  GLuint vao_ = 0, vbo_ = 0;
  GLuint texture_ = 0;
  std::vector<FlatVertex> vertices_;
};

// Shape codes for FlatBatch quads.
inline Vec4 flatTextured() { return {float(shaders::kShapeTexture), 0, 0, 0}; }
inline Vec4 flatGlyph() { return {float(shaders::kShapeGlyph), 0, 0, 0}; }
inline Vec4 flatRounded(float radius, float w, float h) { return {float(shaders::kShapeRounded), radius, w, h}; }
inline Vec4 flatSoftDot() { return {float(shaders::kShapeSoftDot), 0, 0, 0}; }
inline Vec4 flatStar(float w, float h) { return {float(shaders::kShapeStar), 0, w, h}; }
inline Vec4 flatFin() { return {float(shaders::kShapeFin), 0, 0, 0}; }
inline Vec4 flatWheel() { return {float(shaders::kShapeWheel), 0, 0, 0}; }
inline Vec4 flatArrow() { return {float(shaders::kShapeArrow), 0, 0, 0}; }
inline Vec4 flatWarning() { return {float(shaders::kShapeWarning), 0, 0, 0}; }
inline Vec4 flatRadialFill(float amount) { return {float(shaders::kShapeRadialFill), amount, 0, 0}; }

}  // namespace sea
