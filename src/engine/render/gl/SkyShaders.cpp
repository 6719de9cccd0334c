// GLSL of the sky: one triangle over the screen, behind everything.
#include "engine/render/gl/ShaderSources.h"

namespace sea::shaders {

const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 0.9999, 1.0);
}
)";

// The gradient from the horizon to the top, the sun's disc and its glow,
// clouds on a layer high above (a tiling noise texture, two scales drifting
// with the wind), lit by the sun's colour on the side towards it and shaded
// below, thinning towards the horizon; stars where the sky is dark. Just
// below the horizon the sky keeps the horizon's colour, which the far sea
// fades to, and turns to the bottom colour further down.
const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyBottom;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFogAmount;  // at the horizon: as much as the far plane has
uniform float uFogZenith;  // overhead: as much as a nearer distance has, so fog hugs the horizon
uniform sampler2D uCloudTex;
uniform float uCloudCover;
uniform float uTime;
out vec4 oColor;

float hash3(vec3 p) { return fract(sin(dot(p, vec3(127.1, 311.7, 74.7))) * 43758.5453); }

void main() {
  vec4 nearP = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 farP = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 d = normalize(farP.xyz / farP.w - nearP.xyz / nearP.w);
  vec3 l = -uSunDir;
  float up = max(d.y, 0.0);
  vec3 sky = mix(uSkyHorizon, uSkyTop, pow(up, 0.5));
  float s = max(dot(d, l), 0.0);
  vec3 sun = uSunColor * (smoothstep(0.99965, 0.99985, s) * 6.0 + pow(s, 64.0) * 0.35 + pow(s, 6.0) * 0.12);
  // Stars come out as the sky darkens.
  float dark = 1.0 - smoothstep(0.04, 0.16, dot(uSkyTop, vec3(0.3, 0.5, 0.2)));
  if (dark > 0.0 && d.y > 0.05) {
    vec3 cell = floor(d * 260.0);
    float star = step(0.9975, hash3(cell)) * hash3(cell + 7.0);
    sky += vec3(star * dark * smoothstep(0.05, 0.3, d.y));
  }
  if (uCloudCover > 0.0 && d.y > 0.01) {
    // Where the view meets the cloud layer, in kilometres across.
    vec2 at = d.xz / (d.y + 0.06) * 0.9;
    vec2 wind = vec2(0.004, 0.0015) * uTime;
    float n = texture(uCloudTex, at * 0.35 + wind).r * 0.65 + texture(uCloudTex, at * 1.1 - wind * 1.7).r * 0.35;
    float edge = 0.72 - uCloudCover * 0.45;
    float cover = smoothstep(edge - 0.05, edge + 0.12, n) * smoothstep(0.0, 0.06, d.y);
    float lit = 0.55 + 0.45 * pow(max(dot(normalize(vec3(d.x, 0.0, d.z) + 0.0001), normalize(vec3(l.x, 0.0, l.z) + 0.0001)), 0.0), 2.0);
    vec3 cloud = mix(uAmbient * 1.2 + uSkyHorizon * 0.2, uSunColor * 0.95 + uAmbient * 0.5, lit * smoothstep(-0.1, 0.3, l.y + 0.15));
    cloud = mix(cloud, uSkyHorizon, (1.0 - smoothstep(0.0, 0.25, d.y)) * 0.4);
    sky = mix(sky, cloud, cover * 0.9);
    sun *= 1.0 - cover * 0.85;
  }
  sky = d.y >= 0.0 ? sky + sun : mix(uSkyHorizon, uSkyBottom, smoothstep(0.0, 0.5, -d.y));
  float fog = mix(uFogAmount, uFogZenith, smoothstep(0.0, 0.35, max(d.y, 0.0)));
  oColor = vec4(mix(sky, uFogColor, fog), 1.0);
}
)";

}  // namespace sea::shaders
