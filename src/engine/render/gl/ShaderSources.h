// The GLSL sources of the renderer's programs (the "#version" line is added
// when they are compiled):
//   lit      meshes and skinned meshes (bones on the GPU): sun with shadow,
//            ambient, fog, textures with offset and scale, the mesh's own
//            colours; "Unlit" colour (LIT_KIND 0 lit, 1 unlit)
//   sea      the "Water" surface (SeaShaders.cpp): waves, bump map, sky
//            reflection, glitter and crest foam; SEA_ON_MAP for a map's
//            camera looking straight down
//   foam     the "Foam" material of wakes and surf (SeaShaders.cpp)
//   shadow   depth from the sun, skinned too
//   sky      gradient, sun, clouds and stars, behind everything (SkyShaders.cpp)
//   flat     UI and particles: coloured, textured, glyph, rounded-rect,
//            star, soft-dot, shark-fin, steering-wheel, arrow, radial-fill and
//            warning-sign quads
// The surface programs (lit, sea, foam) share kLitVertex, and kSurfaceCommon
// ahead of their fragment sources, so each kind is a program of its own and
// a software renderer runs only that kind's code per pixel.
#pragma once

namespace sea::shaders {

extern const char* const kSkinning;  // goes ahead of kLitVertex and kShadowVertex
extern const char* const kLitVertex;
extern const char* const kSurfaceCommon;  // goes ahead of the surface fragments
extern const char* const kLitFragment;
extern const char* const kSeaFragment;
extern const char* const kFoamFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kFlatVertex;
extern const char* const kFlatFragment;

// Shapes a flat quad can cut out (FlatVertex::shape.x).
enum UiShape { kShapeTexture = 0, kShapeGlyph = 1, kShapeRounded = 2, kShapeSoftDot = 3, kShapeStar = 4, kShapeFin = 5,
              kShapeWheel = 6, kShapeArrow = 7, kShapeRadialFill = 8, kShapeWarning = 9 };

// Bones a skinned mesh may have on the GPU; more are drawn at rest.
inline constexpr int kMaxBones = 64;

}  // namespace sea::shaders
