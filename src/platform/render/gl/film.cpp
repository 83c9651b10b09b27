/*
 * Holds the shader code that turns linear light into screen colours, and works out its uniforms
 * from a camera's effects. The constructor folds exposure, brightness, tint and saturation into
 * two gains, so that a fragment needs only one weighted sum for them all. `ApplyTo` sets them by
 * name, and `PassFilm` hands them on to `Develop`.
 */
#include "platform/render/gl/film.h"

namespace kessfall::gl {
namespace {

/// Makes up for what the toe and the shoulder take from the middle tones.
constexpr float kExposure = 1.5f;

}  // namespace

const std::string_view kFilmShader = R"(
vec3 ToLinear(vec3 color) { return color * (color * (color * 0.305306 + 0.682171) + 0.012523); }

// Exposure, saturation and tint: how much of its own light each channel keeps, and how much it takes of the grey.
flat VARYING vec3 gradeKept;
flat VARYING vec3 gradeGrey;
flat VARYING vec3 vignetting;  // From pixels to the range 0 to 2, and the strength.

#ifdef VERTEX
uniform vec3 ownGain;
uniform vec3 greyGain;
uniform vec3 vignette;

// A software renderer reads a uniform anew for every fragment, and what comes flat from the vertices once for a
// block of them.
void PassFilm() {
  gradeKept = ownGain;
  gradeGrey = greyGain;
  vignetting = vignette;
}
#else
vec3 Develop(vec3 light) {
  vec2 offCenter = gl_FragCoord.xy * vignetting.xy - 1.0;
  // At the edge of a multisampled triangle a colour may be carried on to below zero.
  light = max(light, 0.0);
  light = (gradeKept * light + gradeGrey * dot(vec3(0.3, 0.55, 0.15), light)) *
          (1.0 - vignetting.z * dot(offCenter, offCenter));
  // What is brighter than white spills into the other channels, so that the heart of a coloured lamp burns white.
  light += 0.12 * max(max(light.r, max(light.g, light.b)) - 1.5, 0.0);
  light *= inversesqrt(1.0 + light * light);
  return mix(light, sqrt(light), 0.92);  // 1.135 would match sRGB; less deepens the shadows.
}

// Up to half a step either way, in a pattern that the eye averages away: dark gradients show no bands.
float Dither() { return (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) * (0.98 / 255.0); }
#endif
)";

Film::Film(const ImageEffects& effects, const glm::ivec2& pictureSize)
    : vignette_(2.0f / Vec2(pictureSize), Clamp01(effects.vignette) / 2) {
  const float saturation = Clamp01(effects.saturation);
  // Brightness is meant as the eye sees it, which is about the square root of the light.
  const Vec3 gain = Vec3(effects.tint.ToLinear()) * (kExposure * effects.brightness * effects.brightness);
  // The two gains add up to `gain`, and the shader's grey weights to 1, so saturation leaves a
  // grey surface as bright as before. At 0.25, a channel keeps a quarter of its own light and
  // takes three quarters from the grey.
  ownGain_ = gain * saturation;
  greyGain_ = gain * (1 - saturation);
}

void Film::ApplyTo(const Program& program) const {
  program.Set("ownGain", ownGain_);
  program.Set("greyGain", greyGain_);
  program.Set("vignette", vignette_);
}

}  // namespace kessfall::gl
