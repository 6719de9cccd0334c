// GLSL sources of the renderer.
#include "engine/render/gl/ShaderSources.h"

namespace sea::shaders {

// Bone skinning on the GPU, put ahead of the vertex programs of meshes.
const char* const kSkinning = R"(
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform int uSkinned;
uniform mat4 uBones[64];
// Mesh space to the object's space: the weighted bones, or nothing for a rigid mesh.
mat4 skin() {
  if (uSkinned == 0) return mat4(1.0);
  return aWeights.x * uBones[int(aBones.x)] + aWeights.y * uBones[int(aBones.y)] +
         aWeights.z * uBones[int(aBones.z)] + aWeights.w * uBones[int(aBones.w)];
}
)";

// Needs kSkinning ahead of it for skin(), whose bones take attribute locations 4 and 5 beside the
// four here. Position and normal go through the bones first and the model matrix second. The sea
// height replaces world.y before vWorld, vLightPos and gl_Position are derived, so shading, shadow
// lookup and depth all agree on it. The 0.06 push is in world units and moves only the shadow
// lookup, not the drawn point. vNormal leaves here unnormalised; a vertex normal must not be zero,
// since normalize has no defined result for it. With uTexST (2, 2, 0.1, 0), uv (0.5, 0.5) becomes
// (1.1, 1.0).
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalModel;  // the inverse transpose of uModel, for normals
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec4 uTexST;
#ifdef SEA_SURFACE
uniform float uSeaLevel;  // the sea lies flat at its surface's height; its waves are the shading's
#endif
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLightPos;
void main() {
  mat4 s = skin();
  vec4 p = s * vec4(aPosition, 1.0);
  vec3 n = mat3(s) * aNormal;
  vec4 world = uModel * p;
#ifdef SEA_SURFACE
  // A tile rippled by its script and the still one beside it meet without a step.
  world.y = uSeaLevel;
#endif
  vWorld = world.xyz;
  vNormal = mat3(uNormalModel) * n;
  vUv = aUv * uTexST.xy + uTexST.zw;
  vColor = aColor;
  // Pushed out along the normal a little, so surfaces do not shadow themselves.
  vLightPos = uLightViewProj * vec4(world.xyz + normalize(vNormal) * 0.06, 1.0);
  gl_Position = uViewProj * world;
}
)";

// What every surface program shares: a soft shoulder for bright light, the
// scene's fog, the haze that carries far things into the horizon's colour
// (reaching it at the far plane, where the sky shows that colour too, so the
// sea meets the sky without a seam), and the sun's shadow.
const char* const kSurfaceCommon = R"(
in vec4 vLightPos;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform vec3 uSkyHorizon;
uniform float uHazeFar;
uniform sampler2DShadow uShadowMap;
uniform int uShadows;
uniform vec3 uSunDir;
// Lamps near the eye (point and spot lights alike): position and range, colour times intensity.
uniform int uLampCount;
uniform vec4 uLampAt[8];
uniform vec3 uLampColor[8];

// What the lamps throw on a surface at `at` with normal n: light falling off to nothing at each one's range.
vec3 lampLight(vec3 at, vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLampCount; ++i) {
    vec3 d = uLampAt[i].xyz - at;
    float dist = length(d);
    float fall = clamp(1.0 - dist / uLampAt[i].w, 0.0, 1.0);
    sum += uLampColor[i] * (fall * fall) * (0.25 + 0.75 * max(dot(n, d / max(dist, 0.0001)), 0.0));
  }
  return sum;
}

float fogAmount(float d) {
  if (uFogMode == 1) return clamp((d - uFogParams.y) / max(uFogParams.z - uFogParams.y, 0.0001), 0.0, 1.0);
  if (uFogMode == 2) return 1.0 - exp(-uFogParams.x * d);
  if (uFogMode == 3) { float k = uFogParams.x * d; return 1.0 - exp(-k * k); }
  return 0.0;
}

// Bright light rolls off towards white instead of clipping flat.
vec3 shoulder(vec3 c) { return mix(c, 0.8 + (c - 0.8) / (1.0 + (c - 0.8) * 2.0), step(0.8, c)); }

vec3 atmosphere(vec3 color, float dist) {
  color = mix(shoulder(color), uSkyHorizon, smoothstep(uHazeFar * 0.25, uHazeFar, dist));
  return mix(color, uFogColor, fogAmount(dist));
}

// Where this fragment lies in the sun's shadow map, its depth less the bias
// a surface of normal n needs; false where the map does not reach.
bool shadowPoint(vec3 n, out vec3 p) {
  p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return false;
  p.z -= 0.0015 + 0.003 * (1.0 - clamp(dot(n, -uSunDir), 0.0, 1.0));
  return true;
}

// The sun's light let through, softened over four filtered looks.
float sunShadow(vec3 n) {
  vec3 p;
  if (uShadows == 0 || !shadowPoint(n, p)) return 1.0;
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  float lit = 0.0;
  for (int x = -1; x <= 1; x += 2)
    for (int y = -1; y <= 1; y += 2)
      lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel * 0.75, p.z));
  return lit * 0.25;
}

// The same in one filtered look, for small highlights whose edges no one
// reads, at a quarter of the cost.
float sunShadowOnce(vec3 n) {
  vec3 p;
  if (uShadows == 0 || !shadowPoint(n, p)) return 1.0;
  return texture(uShadowMap, p);
}
)";

// Needs kSurfaceCommon ahead of it for uSunDir, lampLight, sunShadow and atmosphere. Kind 1 skips
// all lighting but still passes through atmosphere; kind 2 returns before it and fades by its own
// alpha instead. There, one unit under the surface and nearer than 20, clear is exp(-0.7), about
// 0.5, giving alpha 0.42; past a depth of about 6.3, or a distance of 70, the fragment is
// discarded. In the lit kind diff already holds the shadow, so multiplying the highlight by it
// keeps gloss out of shade and off faces turned from the sun. Gloss 0 gives no highlight, gloss 1
// an exponent of 128.
const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCamPos;
uniform vec4 uViewAlong;  // xyz: the way an orthographic camera looks, w 1; w 0: a perspective eye
uniform float uGloss;
#if LIT_KIND == 2
uniform float uSeaLevel;
uniform vec3 uWaterColor;
#endif
out vec4 oColor;

void main() {
  // The material paints the mesh's own colours (white where a model is to take the paint).
  vec4 base = uColor * texture(uMainTex, vUv) * vColor;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toEye = uCamPos - vWorld;
  float dist = length(toEye);
  // Towards the viewer: the eye, or straight back along an orthographic view.
  vec3 v = uViewAlong.w > 0.5 ? -uViewAlong.xyz : toEye / max(dist, 0.0001);
  vec3 l = -uSunDir;
  vec3 color;
#if LIT_KIND == 1
  color = base.rgb;
#elif LIT_KIND == 2
  {
    // Seen through the water from above: lit by what comes down through it, fading into the
    // water's own colour the deeper it lies, and gone further off, where the surface mirrors the sky.
    float below = max(uSeaLevel - vWorld.y, 0.0);
    float clear = exp(-below * 0.7) * (1.0 - smoothstep(20.0, 70.0, dist));
    vec3 water = uWaterColor * (uAmbient + uSunColor * 0.5);
    vec3 lit = base.rgb * (uAmbient + uSunColor * (0.3 + 0.5 * max(dot(n, l), 0.0)) + lampLight(vWorld, n));
    oColor = vec4(mix(water, lit * vec3(0.7, 0.95, 1.0), 0.25 + 0.5 * clear), 0.85 * clear);
    if (oColor.a < 0.01) discard;
    return;
  }
#else
  {
    float diff = max(dot(n, l), 0.0) * sunShadow(n);
    vec3 h = normalize(l + v);
    float specular = pow(max(dot(n, h), 0.0), 8.0 + 120.0 * uGloss) * uGloss * 0.6;
    // A little light from below, as the sea throws it back; a rim of sky light on the edges.
    float bounce = clamp(-n.y, 0.0, 1.0) * 0.25;
    float edge = 1.0 - max(dot(n, v), 0.0);
    float rim = edge * edge * edge * 0.25;
    color = base.rgb * (uAmbient * (1.0 + bounce + rim) + uSunColor * diff + lampLight(vWorld, n)) +
            uSunColor * specular * diff;
  }
#endif
  oColor = vec4(atmosphere(color, dist), base.a);
}
)";

// Must place a vertex just as kLitVertex does, bones first and then uModel, with the same
// uLightViewProj the surface programs are given; otherwise shadows drift away from the meshes that
// cast them. It also needs kSkinning ahead of it, and reads position at location 0 and bones at 4
// and 5, the same numbers as the lit layout. The depth written here carries no bias: kLitVertex's
// push along the normal and shadowPoint's subtraction, 0.0015 facing the sun up to 0.0045 edge-on,
// are both made on the reading side, so an offset added here would come on top of them.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() {
  gl_Position = uLightViewProj * (uModel * skin() * vec4(aPosition, 1.0));
}
)";

// Empty on purpose: the rasteriser writes the depth from gl_Position by itself, and the shadow
// pass has no colour to give. As nothing is sampled or discarded, a triangle casts its whole
// shape, even where its texture is transparent; cut-out shadows would need uv passed on by
// kShadowVertex and a discard here.
const char* const kShadowFragment = R"(
void main() {}
)";

// There is no model or view matrix, so corners must arrive already placed in the space that uProj
// starts from. Locations 1 to 3 mean uv, colour and shape here, but normal, uv and colour in
// kLitVertex, so a vertex array set up for one does not fit the other. vShape is interpolated like
// the rest, so the corners of a quad must carry the same aShape: between corners of 2 and 4 the
// fragment program would pass through shape 3. Rounding there absorbs only small interpolation
// error, as 1.9999 + 0.5 still truncates to 2.
const char* const kFlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  gl_Position = uProj * vec4(aPosition, 1.0);
}
)";

// The numbers tested must match UiShape; 5 has no test of its own, so it and unlisted values reach
// the final else. Only shapes 0 and 1 sample uTex. Shapes 2 and 4 fade over one unit of vShape.zw,
// so that size should be in pixels for a crisp edge, while the wheel, arrow, sign and fin take
// their edge width from fwidth. A 200 by 60 rounded quad asking for radius 50 gets 30, and d runs
// from -30 at the centre to 0 at the edge, where alpha is halved. A radial fill of 0.25 keeps the
// top right quarter: straight left is turn 0.75 and is discarded.
const char* const kFlatFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
uniform sampler2D uTex;
out vec4 oColor;

float star5(vec2 p, float r, float rf) {
  const vec2 k1 = vec2(0.809016994375, -0.587785252292);
  const vec2 k2 = vec2(-k1.x, k1.y);
  p.x = abs(p.x);
  p -= 2.0 * max(dot(k1, p), 0.0) * k1;
  p -= 2.0 * max(dot(k2, p), 0.0) * k2;
  p.x = abs(p.x);
  p.y -= r;
  vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
  float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
  return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}

void main() {
  int shape = int(vShape.x + 0.5);
  vec4 c = vColor;
  if (shape == 0) {
    c *= texture(uTex, vUv);
  } else if (shape == 1) {
    c.a *= texture(uTex, vUv).r;
  } else if (shape == 2) {
    vec2 size = vShape.zw;
    float r = min(vShape.y, 0.5 * min(size.x, size.y));
    vec2 p = (vUv - 0.5) * size;
    vec2 q = abs(p) - (0.5 * size - r);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    c.a *= clamp(0.5 - d, 0.0, 1.0);
    c.rgb *= mix(0.82, 1.12, vUv.y);
    c.rgb = mix(c.rgb, vec3(1.0), 0.35 * clamp(1.5 - abs(d + 2.0), 0.0, 1.0));
  } else if (shape == 3) {
    float d = length(vUv - 0.5) * 2.0;
    c.a *= clamp(1.0 - d, 0.0, 1.0) * clamp(1.0 - d, 0.0, 1.0) * 1.5;
  } else if (shape == 4) {
    vec2 size = vShape.zw;
    float r = 0.5 * min(size.x, size.y);
    float d = star5((vUv - 0.5) * size, r * 0.95, 0.45);
    c.a *= clamp(0.5 - d, 0.0, 1.0);
    c.rgb *= mix(0.8, 1.15, vUv.y);
  } else if (shape == 8) {
    // A radial fill: the part of a full turn clockwise from the top that vShape.y says.
    vec2 p = vUv - 0.5;
    float turn = fract(atan(p.x, p.y) / 6.2831853 + 1.0);
    if (turn > vShape.y) discard;
  } else if (shape == 6) {
    // A steering wheel: rim, hub and three spokes.
    vec2 p = (vUv - 0.5) * 2.0;
    float r = length(p);
    float aa = fwidth(r) * 1.5;
    float rim = 1.0 - smoothstep(0.09 - aa, 0.09 + aa, abs(r - 0.82));
    float hub = 1.0 - smoothstep(0.2 - aa, 0.2 + aa, r);
    float across = 1.0 - smoothstep(0.05, 0.08, abs(p.y));
    float down = (1.0 - smoothstep(0.05, 0.08, abs(p.x))) * step(p.y, 0.0);
    float spoke = max(across, down) * step(r, 0.8);
    c.a *= max(max(rim, hub), spoke);
    c.rgb *= mix(0.75, 1.1, vUv.y);
  } else if (shape == 9) {
    // A warning sign: a rounded triangle in the colour, a pale rim inside its edge and a dark exclamation mark.
    vec2 p = (vUv - vec2(0.5, 0.4)) * 2.0;
    const float k = 1.7320508;
    vec2 q = vec2(abs(p.x) - 0.78, p.y + 0.78 / k);
    if (q.x + k * q.y > 0.0) q = vec2(q.x - k * q.y, -k * q.x - q.y) / 2.0;
    q.x -= clamp(q.x, -1.56, 0.0);
    float d = -length(q) * sign(q.y) - 0.1;
    float aa = fwidth(d) * 1.2;
    c.a *= 1.0 - smoothstep(-aa, aa, d);
    float rim = smoothstep(-0.16 - aa, -0.16 + aa, d);
    c.rgb = mix(c.rgb, vec3(1.0, 0.96, 0.88), rim);
    float bar = (1.0 - smoothstep(0.07 - aa, 0.07 + aa, abs(p.x))) * step(-0.1, p.y) * step(p.y, 0.46);
    float dot = 1.0 - smoothstep(0.09 - aa, 0.09 + aa, length(p - vec2(0.0, -0.3)));
    c.rgb = mix(c.rgb, vec3(0.1, 0.08, 0.08), max(bar, dot));
  } else if (shape == 7) {
    // An arrow head pointing along +v.
    vec2 p = vUv;
    float halfWidth = 0.5 * (1.0 - p.y);
    float edge = fwidth(p.x) * 1.5;
    c.a *= 1.0 - smoothstep(halfWidth - edge, halfWidth + edge, abs(p.x - 0.5));
    c.a *= step(0.05, p.y) * step(p.y, 0.95);
  } else {
    // A shark's fin cutting a line of foam: the title art.
    vec2 p = vUv;
    float foam = 0.07 + 0.025 * sin(p.x * 38.0) + 0.015 * sin(p.x * 91.0 + 1.3);
    float lead = 0.18 + 0.44 * pow(p.y, 1.7);
    float trail = 0.62 + 0.2 * pow(1.0 - p.y, 0.55);
    float edge = fwidth(p.x) * 1.5;
    float fin = smoothstep(lead - edge, lead + edge, p.x) * (1.0 - smoothstep(trail - edge, trail + edge, p.x));
    fin *= step(foam, p.y) * step(p.y, 0.98);
    float band = 1.0 - smoothstep(foam - 0.01, foam + 0.01, p.y);
    band *= step(0.04, p.y) * smoothstep(0.0, 0.15, p.x) * smoothstep(1.0, 0.85, p.x);
    vec3 finColor = mix(vec3(0.22, 0.28, 0.34), vec3(0.55, 0.62, 0.7), smoothstep(lead, trail, p.x) * 0.6 + p.y * 0.4);
    c = vec4(mix(finColor, vec3(0.92, 0.97, 1.0), band) * c.rgb, c.a * max(fin, band));
  }
  if (c.a <= 0.002) discard;
  oColor = c;
}
)";

}  // namespace sea::shaders
