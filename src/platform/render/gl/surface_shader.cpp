/*
 * Builds the GLSL text for one kind of surface: a few #define lines, the film and fog chunks, then
 * a body that holds both stages, of which VERTEX picks one. The vertex stage passes on positions
 * relative to the eye, the tint and the values that hold for the whole draw. The fragment stage
 * starts from baked or ambient light, adds the diffuse share of each lamp and, on glossy surfaces,
 * its reflection, then fades the sum with distance in the way its coverage asks for. The text
 * depends on the features alone, so they can serve as the key of a compiled program.
 */
#include "platform/render/gl/surface_shader.h"

#include <fmt/format.h>

#include <array>

#include "platform/render/gl/film.h"
#include "platform/render/gl/fog.h"

namespace kessfall::gl {
namespace {

// The value of a Coverage is the index, so the order must follow that enum, and a sixth value
// would read past the end. The source tests the other names with defined(), while SOLID is tested
// nowhere and takes the last #else, as CUTOUT does after its discard. A name changed here but not
// in the source would therefore draw as solid without any error.
constexpr std::array kCoverageNames{"SOLID", "CUTOUT", "ALPHA", "ADDITIVE", "STAIN"};

// Positions are relative to the eye.
constexpr std::string_view kSource = R"(
VARYING vec3 position;
VARYING vec4 uvs;  // Of the texture and of the light map.
VARYING vec4 tint;
#if LIGHTS > 0
VARYING vec3 normal;
uniform vec4 lightColors[LIGHTS];  // rgb: linear, a: 1 if the light map doesn't hold it already
#endif
// The lights' colours are the same for the whole draw too. Each takes one of the fifteen rows that GL ES 3 is sure to
// pass from the vertices to the fragments, and what else is passed leaves room for four.
#if LIGHTS > 0 && LIGHTS <= 4
#define FLAT_TINTS 1
flat VARYING vec4 lightTints[LIGHTS];
#define LIGHT_COLOR(i) lightTints[i]
#else
#define LIGHT_COLOR(i) lightColors[i]
#endif
// What is the same for the whole draw.
flat VARYING vec4 ownLight;  // rgb: ambient, a: glow
flat VARYING vec2 surfaceGains;  // Of the light map, and the gloss squared.

#ifdef VERTEX
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec2 vertexLightUv;
layout(location = 4) in vec4 vertexColor;
uniform mat4 projection;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform vec4 color;
uniform float lightMapScale;
uniform vec3 ambient;
uniform float glow;
uniform float gloss;

void main() {
  position = (model * vec4(vertexPosition, 1.0)).xyz;
  uvs = vec4(vertexUv, vertexLightUv);
  tint = color * vec4(ToLinear(vertexColor.rgb), vertexColor.a);
#if LIGHTS > 0
  normal = normalMatrix * vertexNormal;
#endif
  gl_Position = projection * vec4(position, 1.0);
#ifdef FLAT_TINTS
  for (int i = 0; i < LIGHTS; ++i) lightTints[i] = lightColors[i];
#endif
  ownLight = vec4(ambient, glow);
  surfaceGains = vec2(lightMapScale, gloss * gloss);
  PassFilm();
  PassFog();
}

#else
uniform sampler2D albedo;
uniform sampler2D lightMap;
out vec4 pixel;

#if LIGHTS > 0
uniform vec4 lightPlaces[LIGHTS];  // xyz: position, w: 1 / range^2
uniform vec4 lightCones[LIGHTS];   // dot(xyz, way to the light) + w runs from 0 at the rim to 1 at the core
uniform vec4 lightSpreads[LIGHTS]; // x: 1 / half distance^2

void AddLights(vec3 toEye, float grain, inout vec3 diffuse, out vec3 sheen) {
  vec3 facing = normalize(gl_FrontFacing ? normal : -normal);
  sheen = vec3(0.0);
#if GLOSS
  float tightness = 3.0 + 110.0 * surfaceGains.y * grain;
#endif

  for (int i = 0; i < LIGHTS; ++i) {
    vec3 toLight = lightPlaces[i].xyz - position;
    float squared = dot(toLight, toLight) + 1e-4;
    toLight *= inversesqrt(squared);
    float reach = squared * lightPlaces[i].w;
    float window = max(1.0 - reach * reach, 0.0);
    float cone = smoothstep(0.0, 1.0, dot(lightCones[i].xyz, toLight) + lightCones[i].w);
    float share = window * window * cone / (1.0 + squared * lightSpreads[i].x);
    float cosine = dot(facing, toLight);
    diffuse += LIGHT_COLOR(i).rgb * (LIGHT_COLOR(i).a * share * max(cosine, 0.0));
#if GLOSS
    // The lamp is mirrored as if it hung half as high; its true image would lie at the player's feet, out of sight.
    vec3 between = toEye + (toLight - 0.5 * cosine * facing) * inversesqrt(1.0 - 0.75 * cosine * cosine);
    float aligned = dot(between, facing);
    aligned *= aligned;
    float lobe = aligned / (aligned + tightness * (dot(between, between) - aligned) + 1e-5);
    // An image fades far more slowly with distance than the light that falls on a surface. A lamp turned up to carry
    // further has no brighter bulb, and one aimed away shows its shade.
    vec3 bulb = LIGHT_COLOR(i).rgb;
    bulb *= min(1.0, 6.0 / max(max(bulb.r, bulb.g), max(bulb.b, 1e-4)));
    sheen += bulb * (lobe * lobe * cone * clamp(cosine * 6.0, 0.0, 1.0) * max(1.0 - 0.5 * reach, 0.0));
#endif
  }

#if GLOSS
  float grazing = 1.0 - clamp(dot(facing, toEye), 0.0, 1.0);
  sheen *= surfaceGains.y * grain * (0.25 + 2.2 * grazing * grazing);
#endif
#if !LIGHT_MAP
  diffuse += ownLight.rgb * (0.3 * facing.y);  // More comes from above than from below, which keeps shapes readable.
#endif
}
#endif

void main() {
  vec4 texel = texture(albedo, uvs.xy);
  float alpha = texel.a * tint.a;
#if defined(CUTOUT)
  if (alpha < 0.45) discard;
#endif
  vec3 own = ToLinear(texel.rgb) * tint.rgb;
  float nearness = inversesqrt(dot(position, position));
  float clear = Clearness(1.0 / nearness);

#if LIGHT_MAP
  vec4 baked = texture(lightMap, uvs.zw);
  vec3 light = ToLinear(baked.rgb) * surfaceGains.x + ownLight.rgb * baked.a;
#else
  vec3 light = ownLight.rgb;
#endif
  vec3 sheen = vec3(0.0);
#if LIGHTS > 0
  // The dark of a texture is its joints, pits and dirt, which break a reflection up.
  AddLights(-position * nearness, 0.2 + 1.4 * texel.g, light, sheen);
#if LIGHT_MAP
  sheen *= min(3.0 * (light.r + light.g), 1.0);  // Lights cast no shadows, but the light map knows of them.
#endif
#endif
  vec3 seen = own * (light + ownLight.a) + sheen;

#if defined(STAIN)
  pixel = vec4(mix(vec3(1.0), sqrt(own), alpha * min(4.0 * clear, 1.0)), 1.0);
#elif defined(ADDITIVE)
  pixel = vec4(Develop(seen * clear) * alpha + Dither(), 1.0);
#elif defined(ALPHA)
  pixel = vec4(Develop(mix(fogShade, seen, clear)) + Dither(), alpha);
#else
  pixel = vec4(Develop(mix(fogShade, seen, clear)) + Dither(), 1.0);
#endif
}
#endif
)";

}  // namespace

// LIGHTS sizes the uniform arrays, and GLSL allows none of size 0, so all the code for lamps drops
// out without lights. Up to 4 lights pass their colours as flat outputs; from 5 on the fragments
// read the uniforms. A lamp's share follows the curve of LightFalloff, so the two must change
// together: at distance 3, with range 10 and half distance 3, reach is 0.09, window is 0.9919 and
// the share is about 0.49 before the cone.
std::string SurfaceShader(const SurfaceFeatures& features) {
  // The :d prints a bool as 1 or 0; a plain {} would print true or false, which #if cannot weigh.
  // A light map, two lights and no gloss give LIGHT_MAP 1, LIGHTS 2 and GLOSS 0. The film and fog
  // chunks must come before kSource, because GLSL wants a function declared ahead of its first
  // call. Gloss without lights changes nothing in the picture, since its blocks sit inside those
  // for lamps.
  return fmt::format("#define {}\n#define LIGHT_MAP {:d}\n#define LIGHTS {}\n#define GLOSS {:d}\n{}{}{}",
                     kCoverageNames[static_cast<size_t>(features.coverage)], features.lightMap, features.lights,
                     features.gloss, kFilmShader, kFogShader, kSource);
}

}  // namespace kessfall::gl
