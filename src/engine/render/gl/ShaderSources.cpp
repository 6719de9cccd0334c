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

const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec4 uTexST;
uniform vec4 uBumpST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vBumpUv;
out vec4 vColor;
out vec4 vLightPos;
void main() {
  mat4 s = skin();
  vec4 p = s * vec4(aPosition, 1.0);
  vec3 n = mat3(s) * aNormal;
  vec4 world = uModel * p;
  vWorld = world.xyz;
  vNormal = transpose(inverse(mat3(uModel))) * n;
  vUv = aUv * uTexST.xy + uTexST.zw;
  vBumpUv = aUv * uBumpST.xy + uBumpST.zw;
  vColor = aColor;
  // Pushed out along the normal a little, so surfaces do not shadow themselves.
  vLightPos = uLightViewProj * vec4(world.xyz + normalize(vNormal) * 0.06, 1.0);
  gl_Position = uViewProj * world;
}
)";

const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vBumpUv;
in vec4 vColor;
in vec4 vLightPos;
uniform vec4 uColor;
uniform int uVertexColors;
uniform sampler2D uMainTex;
uniform sampler2D uBumpMap;
uniform int uBumped;
uniform sampler2DShadow uShadowMap;
uniform int uShadows;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCamPos;
uniform vec4 uViewAlong;  // xyz: the way an orthographic camera looks, w 1; w 0: a perspective eye
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform float uHazeFar;
uniform float uGloss;
uniform float uTime;
// Lamps near the eye (point and spot lights alike): position and range, colour times intensity.
uniform int uLampCount;
uniform vec4 uLampAt[8];
uniform vec3 uLampColor[8];
out vec4 oColor;

// What the lamps throw on a surface with normal n: light falling off to nothing at each one's range.
vec3 lampLight(vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLampCount; ++i) {
    vec3 d = uLampAt[i].xyz - vWorld;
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

float sunShadow(vec3 n) {
  if (uShadows == 0) return 1.0;
  vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float bias = 0.0015 + 0.003 * (1.0 - clamp(dot(n, -uSunDir), 0.0, 1.0));
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  float lit = 0.0;
  for (int x = -1; x <= 1; x += 2)
    for (int y = -1; y <= 1; y += 2)
      lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel * 0.75, p.z - bias));
  return lit * 0.25;
}

// The slope of a few travelling waves at a point of the sea: their sum's
// gradient. Each wave: direction, wave number, speed (deep water: sqrt(g k)).
vec2 waveSlope(vec2 p, float t) {
  const vec4 w[4] = vec4[4](vec4(0.8, 0.6, 0.35, 1.85), vec4(-0.5, 0.86, 0.55, 2.32), vec4(0.2, -0.98, 0.9, 2.97),
                            vec4(-0.93, -0.35, 1.7, 4.08));
  vec2 g = vec2(0.0);
  for (int i = 0; i < 4; ++i) g += w[i].xy * (cos(dot(w[i].xy, p) * w[i].z + t * w[i].w) * (0.16 / (1.0 + float(i))));
  return g;
}

void main() {
  vec4 base = uColor * texture(uMainTex, vUv);
  if (uVertexColors != 0) base *= vColor;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toEye = uCamPos - vWorld;
  float dist = length(toEye);
  // Towards the viewer: the eye, or straight back along an orthographic view.
  vec3 v = uViewAlong.w > 0.5 ? -uViewAlong.xyz : toEye / max(dist, 0.0001);
  vec3 l = -uSunDir;
  vec3 color;
#if LIT_KIND == 3
  // The sea under an orthographic camera (the minimap's, looking straight
  // down): its plain colour in the sun, without ripples or the texture's
  // grain, so the tiles and the open sea beyond them read as one sea.
  color = uColor.rgb * (uAmbient + uSunColor * (0.35 + 0.65 * max(l.y, 0.0)));
#elif LIT_KIND == 2
  {
    // The sea: ripples bend the normal; the sky shows in it at grazing angles.
    float fade = clamp(dist / 400.0, 0.0, 1.0);
    vec2 g = waveSlope(vWorld.xz * 0.35, uTime) * (1.0 - 0.7 * fade);
    if (fade < 1.0) g += waveSlope(vWorld.xz * 1.7, uTime * 1.3) * 0.35 * (1.0 - fade);
    // Foam on the steep faces of the waves.
    float crest = smoothstep(0.25, 0.45, length(g)) * (1.0 - fade);
    if (uBumped != 0 && fade < 1.0) {
      // The bump map's normal (u along world x, v along z) tilts the surface too.
      vec3 b = texture(uBumpMap, vBumpUv).xyz * 2.0 - 1.0;
      g -= b.xy / max(b.z, 0.3) * 0.3 * (1.0 - fade);
    }
    n = normalize(vec3(-g.x, 1.0, -g.y) + (n - vec3(0.0, 1.0, 0.0)));
    float facing = clamp(dot(n, v), 0.0, 1.0);
    float fresnel = 0.02 + 0.6 * pow(1.0 - facing, 5.0);
    vec3 r = reflect(-v, n);
    vec3 sky = mix(uSkyHorizon, uSkyTop, clamp(r.y * 2.0, 0.0, 1.0)) * 0.85;
    float diff = max(dot(n, l), 0.0);
    vec3 deep = base.rgb * (uAmbient + uSunColor * (0.35 + 0.65 * diff) + lampLight(n) * 2.0);
    deep = mix(deep, vec3(0.85, 0.92, 0.95), crest * 0.35);
    vec3 h = normalize(l + v);
    // Sun glitter on the far water only: close by the ripples are too smooth for sparkles.
    float glitter = pow(max(dot(n, h), 0.0), 600.0) * 3.0 * smoothstep(15.0, 60.0, dist);
    if (glitter > 0.004) glitter *= sunShadow(n);
    color = mix(deep, sky, fresnel) + uSunColor * glitter;
  }
#elif LIT_KIND == 1
  color = base.rgb;
#else
  {
    float diff = max(dot(n, l), 0.0) * sunShadow(n);
    vec3 h = normalize(l + v);
    float specular = pow(max(dot(n, h), 0.0), 8.0 + 120.0 * uGloss) * uGloss * 0.6;
    // A little light from below, as the sea throws it back.
    float bounce = clamp(-n.y, 0.0, 1.0) * 0.25;
    color = base.rgb * (uAmbient * (1.0 + bounce) + uSunColor * diff + lampLight(n)) + uSunColor * specular * diff;
  }
#endif
  float haze = smoothstep(uHazeFar * 0.3, uHazeFar, dist) * 0.7;
  color = mix(color, uSkyHorizon, haze);
  color = mix(color, uFogColor, fogAmount(dist));
  oColor = vec4(color, base.a);
}
)";

const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() {
  gl_Position = uLightViewProj * (uModel * skin() * vec4(aPosition, 1.0));
}
)";

const char* const kShadowFragment = R"(
void main() {}
)";

const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 0.9999, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyBottom;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uFogColor;
uniform float uFogAmount;
out vec4 oColor;
void main() {
  vec4 nearP = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 farP = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 d = normalize(farP.xyz / farP.w - nearP.xyz / nearP.w);
  vec3 sky = d.y >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(d.y, 0.55)) : mix(uSkyHorizon, uSkyBottom, pow(-d.y, 0.4));
  float s = max(dot(d, -uSunDir), 0.0);
  sky += uSunColor * (pow(s, 900.0) * 4.0 + pow(s, 12.0) * 0.25);
  oColor = vec4(mix(sky, uFogColor, uFogAmount), 1.0);
}
)";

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
