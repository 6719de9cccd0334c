// GLSL of the sea and of foam: the surface of a "Water" material or an
// object tagged "Water", and the "Foam" material of wakes and surf.
#include "engine/render/gl/ShaderSources.h"

namespace sea::shaders {

// The sea: travelling waves in world space bend its normal (the same at
// every point of every tile and of the open sea, so no seam shows where one
// surface meets another), the bump map's ripples drifting over them in world
// space too, whatever each tile's texture scroll; the sky
// in it by Fresnel's term, the sun's glitter, light through the crests and
// foam on the steepest of them; at grazing angles it turns to the horizon's
// colour. Half the screen is sea: every operation here is paid for there.
// SEA_ON_MAP: the sea under an orthographic camera looking straight down
// (the minimap's), its colour in the sun without ripples that would shimmer.
const char* const kSeaFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uBumpMap;
uniform int uBumped;
uniform float uBumpRepeat;  // metres the bump map takes to repeat
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCamPos;
uniform vec3 uSkyTop;
uniform float uGloss;
uniform float uTime;
out vec4 oColor;

// The slope of the sum of travelling waves at a point: each wave's
// direction, wave number k, angular speed (deep water: sqrt(g k)), slope.
vec2 waveSlope(vec2 p, float t) {
  const vec4 w[4] = vec4[4](vec4(0.83, 0.56, 0.21, 1.44), vec4(-0.45, 0.89, 0.37, 1.9), vec4(0.28, -0.96, 0.61, 2.45),
                            vec4(-0.97, -0.24, 0.93, 3.02));
  const vec4 slope = vec4(0.1, 0.08, 0.065, 0.05);
  return w[0].xy * (slope.x * cos(dot(w[0].xy, p) * w[0].z + t * w[0].w)) +
         w[1].xy * (slope.y * cos(dot(w[1].xy, p) * w[1].z + t * w[1].w)) +
         w[2].xy * (slope.z * cos(dot(w[2].xy, p) * w[2].z + t * w[2].w)) +
         w[3].xy * (slope.w * cos(dot(w[3].xy, p) * w[3].z + t * w[3].w));
}

void main() {
  vec3 toEye = uCamPos - vWorld;
  float dist = length(toEye);
  vec3 v = toEye / max(dist, 0.0001);
  vec3 l = -uSunDir;
#ifdef SEA_ON_MAP
  vec3 color = uColor.rgb * (uAmbient + uSunColor * (0.3 + 0.5 * max(l.y, 0.0)));
  oColor = vec4(mix(color, uFogColor, fogAmount(dist)), 1.0);
#else
  vec2 g = waveSlope(vWorld.xz, uTime);
  float ripple = 0.0;
  if (uBumped != 0 && dist < 240.0) {
    // The bump map's ripples drift over the waves, laid in world space like them: whatever a
    // tile's own texture scroll, they run on from one surface into the next.
    float near = 1.0 - smoothstep(110.0, 240.0, dist);
    vec3 b = texture(uBumpMap, vWorld.xz / uBumpRepeat + vec2(0.011, 0.017) * uTime).xyz * 2.0 - 1.0;
    vec2 bend = b.xy * (0.22 * near);
    g -= bend;
    ripple = length(bend);
  }
  vec3 n = normalize(vec3(-g.x, 1.0, -g.y));
  bool below = v.y < 0.0;  // the surface seen from under the water
  if (below) n = -n;
  float facing = 1.0 - max(dot(n, v), 0.0);
  float f2 = facing * facing;
  float fresnel = 0.02 + 0.98 * f2 * f2 * facing;
  vec3 r = reflect(-v, n);
  vec3 sky = mix(uSkyHorizon, uSkyTop, sqrt(clamp(abs(r.y), 0.0, 1.0)));
  float steep = length(g) + ripple * 0.7;
  // The water's own colour in the light, brighter and greener on the crests.
  float crest = smoothstep(0.08, 0.26, steep);
  vec3 body = uColor.rgb * (uAmbient * 0.9 + uSunColor * (0.2 + 0.5 * max(l.y, 0.0)) +
                           uSunColor * crest * vec3(0.25, 0.55, 0.45) + lampLight(vWorld, n) * 0.8);
  vec3 color = mix(body, sky, fresnel);
  // The sun's glitter, where a facet turns it to the eye.
  float nh = dot(n, normalize(l + v));
  if (nh > 0.975 && l.y > -0.05) {
    float k = (nh - 0.975) * 40.0;
    float k4 = k * k * k * k;
    float glitter = (k4 * k4 * k4 * 2.5 + k * k * 0.06) * uGloss;
    color += uSunColor * glitter * sunShadow(n);
  }
  if (below) color = mix(uColor.rgb * (uAmbient + uSunColor * 0.6) * 1.3, sky, 0.35);
  // Foam on the steepest crests, broken by the ripples.
  color = mix(color, vec3(0.92, 0.96, 0.98) * (uAmbient + uSunColor * 0.75), smoothstep(0.3, 0.42, steep) * 0.5);
  // Looking along the water the sea takes the horizon's colour.
  color = mix(color, uSkyHorizon, (1.0 - smoothstep(0.0, 0.12, abs(v.y))) * 0.85);
  // The sea is opaque; clear water lets what lies below show through.
  oColor = vec4(atmosphere(color, dist), uColor.a);
#endif
}
)";

// Foam on the water: white where a noise that drifts with time rises above
// what the vertex's alpha leaves (a wake's age, a surf ring's edges), so
// foam breaks up as it fades.
const char* const kFoamFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCamPos;
uniform float uTime;
out vec4 oColor;

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

float valueNoise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), f.x), f.y);
}

void main() {
  float dist = length(uCamPos - vWorld);
  float strength = uColor.a * vColor.a;
  vec2 p = vWorld.xz;
  // Lace: the thin ridges where a drifting noise crosses its middle, thickened where a slower one is high.
  float n = valueNoise(p * 3.1 + vec2(uTime * 0.3, uTime * 0.17)) * 0.7 + valueNoise(p * 7.3 - uTime * 0.4) * 0.3;
  float ridge = 1.0 - abs(n * 2.0 - 1.0);
  float clumps = valueNoise(p * 0.9 - uTime * 0.12);
  float lace = smoothstep(0.62 - 0.3 * strength, 0.95, ridge * (0.55 + 0.45 * clumps) + strength * 0.35);
  float a = lace * min(strength * 1.5, 1.0);
  if (a < 0.01) discard;
  // White water takes the light of the sun and the sky alike.
  vec3 light = uAmbient * 0.9 + uSunColor * (0.25 + 0.35 * max(-uSunDir.y, 0.0));
  vec3 lit = uColor.rgb * vColor.rgb * mix(light, vec3(dot(light, vec3(0.33))), 0.5);
  oColor = vec4(atmosphere(lit, dist), a * 0.75);
}
)";

}  // namespace sea::shaders
