/*
 * Paints the background of a picture on the far plane, so that it shows where nothing nearer has
 * written its depth. Draw hands the shader the rays through the view's corners, and the shader
 * mixes horizon, zenith and drifting clouds by each pixel's direction. A plain colour takes the
 * same path, as a sky whose colours are all alike. The depth function must let equal depths pass,
 * since a cleared depth is that of the far plane.
 */
#include "platform/render/gl/sky_pass.h"

#include <fmt/format.h>

#include <glm/gtc/noise.hpp>

#include "platform/render/atmosphere.h"
#include "platform/render/gl/coverage.h"
#include "platform/time/time.h"

namespace kessfall::gl {
namespace {

constexpr int kCloudPixels = 128;
constexpr int kCloudOctaves = 4;
/// Repeats of the cloud texture in a second.
constexpr double kWind = 0.002;

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), a triangle that covers the whole
// target and needs no vertex buffer.
constexpr std::string_view kSource = R"(
VARYING vec3 direction;

#ifdef VERTEX
uniform mat3 rays;  // Through the bottom left corner, and from there to the right edge and to the top.

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  direction = rays * vec3(1.0, corner);
  gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
  PassFilm();
}

#else
uniform sampler2D cloudTexture;
uniform vec3 zenith;
uniform vec3 horizon;
uniform float horizonHeight;
uniform vec4 clouds;  // rgb: colour, a: cover
uniform float drift;
out vec4 pixel;

void main() {
  vec3 way = normalize(direction);
  float height = max(way.y, 0.0);
  float low = max(1.0 - height / horizonHeight, 0.0);
  float density = texture(cloudTexture, way.xz * (0.3 / (height + 0.25)) + drift).r;
  vec3 above = mix(zenith, clouds.rgb, clouds.a * smoothstep(0.55 - 0.35 * clouds.a, 0.75, density));
  pixel = vec4(Develop(mix(above, horizon, low * low * low)) + Dither(), 1.0);
}
#endif
)";

/// Noise that tiles.
Texture MakeClouds() {
  Texture texture{.width = kCloudPixels, .height = kCloudPixels};
  for (int i = 0; i < kCloudPixels * kCloudPixels; ++i) {
    const Vec2 place = Vec2(i % kCloudPixels, i / kCloudPixels) / float{kCloudPixels};
    float density = 0.5f;
    for (int octave = 0; octave < kCloudOctaves; ++octave) {
      // 4, 8, 16 and 32 cells, each round fainter than the last, with weights of 0.4, 0.2, 0.1 and
      // 0.05. The noise repeats after `cells`, so opposite edges meet.
      const auto cells = static_cast<float>(4 << octave);
      density += glm::perlin(place * cells, Vec2(cells)) * 1.6f / cells;
    }
    texture.pixels.emplace_back(Clamp01(density) * 255);
  }
  return texture;
}

}  // namespace

SkyPass::SkyPass(Device& device) : device_(device), program_(fmt::format("{}{}", kFilmShader, kSource)) {}

void SkyPass::Draw(const Picture& picture) {
  if (!clouds_) clouds_ = Asset<Texture>::Make("clouds", MakeClouds());
  const Viewpoint& viewpoint = picture.viewpoint;
  const Color plain = viewpoint.clearColor;
  const Sky sky = viewpoint.background == Background::kSky
                      ? Atmosphere::Current().sky
                      : Sky{.zenith = plain, .horizon = plain, .cloudColor = plain};
  const View& view = viewpoint.view;
  // A target with its top row first is drawn upside down, so the rays start from the other edge.
  const float firstRow = picture.target.topRowFirst ? 1 : 0;
  const Vec3 corner = view.Through({0, firstRow});

  program_.Use();
  picture.film.ApplyTo(program_);
  program_.Set("rays", Mat3(corner, view.Through({1, firstRow}) - corner, view.Through({0, 1 - firstRow}) - corner));
  program_.Set("zenith", Vec3(sky.zenith.ToLinear()));
  program_.Set("horizon", Vec3(sky.horizon.ToLinear()));
  // The shader divides by it.
  program_.Set("horizonHeight", std::max(sky.horizonHeight, 0.001f));
  program_.Set("clouds", Vec4(Vec3(sky.cloudColor.ToLinear()), sky.clouds));
  // Wrapped as a double, before a long running time can cost the float its precision. The jump
  // back to 0 comes every 500 seconds and spans one whole repeat of the texture.
  program_.Set("drift", static_cast<float>(glm::fract(Time::Now() * kWind)));
  device_.Bind(0, clouds_, Filter::kFullSize);

  glEnable(GL_DEPTH_TEST);
  // Whatever was drawn before it, so that a software driver meets it in one state only.
  SetCoverage(Coverage::kSolid);
  // Stays off after this, so whoever clears the depth next has to turn it on first.
  glDepthMask(false);
  device_.DrawFullScreen();
}

}  // namespace kessfall::gl
