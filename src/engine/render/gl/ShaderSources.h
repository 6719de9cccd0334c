// The GLSL sources of the renderer's programs (the "#version" line is added
// when they are compiled):
//   lit      meshes and skinned meshes (bones on the GPU): sun with shadow,
//            ambient, fog, textures with offset and scale; the "Water"
//            shader's ripples, bump map, sky reflection and glitter; "Unlit"
//            colour. Built once for each kind of surface (LIT_KIND: 0 lit,
//            1 unlit, 2 sea, 3 the sea on a map, seen from straight above),
//            so that a software renderer runs only that kind's code per pixel.
//   shadow   depth from the sun, skinned too
//   sky      the gradient sky with the sun, behind everything
//   flat     UI and particles: coloured, textured, glyph, rounded-rect,
//            star, soft-dot, shark-fin, steering-wheel, arrow and radial-fill quads
#pragma once

namespace sea::shaders {

extern const char* const kSkinning;  // goes ahead of kLitVertex and kShadowVertex
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kFlatVertex;
extern const char* const kFlatFragment;

// Shapes a flat quad can cut out (FlatVertex::shape.x).
enum UiShape { kShapeTexture = 0, kShapeGlyph = 1, kShapeRounded = 2, kShapeSoftDot = 3, kShapeStar = 4, kShapeFin = 5,
              kShapeWheel = 6, kShapeArrow = 7, kShapeRadialFill = 8 };

// Bones a skinned mesh may have on the GPU; more are drawn at rest.
inline constexpr int kMaxBones = 64;

}  // namespace sea::shaders
