#include "platform/render/gl/film.h"

namespace kessfall::gl {
namespace {

/// Makes up for what the toe and the shoulder take from the middle tones.
constexpr float kExposure = 1.5f;
const Vec3 kLuminance{0.3f, 0.55f, 0.15f};

}  // namespace

const std::string_view kFilmShader = R"(
vec3 ToLinear(vec3 color) { return color * (color * (color * 0.305306 + 0.682171) + 0.012523); }

#ifndef VERTEX
uniform mat3 grade;     // Exposure, saturation and tint.
uniform vec3 vignette;  // From pixels to the range 0 to 2, and the strength.

vec3 Develop(vec3 light) {
  vec2 offCenter = gl_FragCoord.xy * vignette.xy - 1.0;
  // At the edge of a multisampled triangle a colour may be carried on to below zero.
  light = grade * max(light, 0.0) * (1.0 - vignette.z * dot(offCenter, offCenter));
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
  const Mat3 saturate = Mat3(saturation) + glm::outerProduct(Vec3(1 - saturation), kLuminance);
  // Brightness is meant as the eye sees it, which is about the square root of the light.
  const Vec3 gain = Vec3(effects.tint.ToLinear()) * (kExposure * effects.brightness * effects.brightness);
  grade_ = glm::matrixCompMult(saturate, Mat3(gain, gain, gain));
}

void Film::ApplyTo(const Program& program) const {
  program.Set("grade", grade_);
  program.Set("vignette", vignette_);
}

}  // namespace kessfall::gl
