/*
 * A picture is traced on the processor: several rays leave the lens for each pixel, and each
 * gathers surfaces from front to back until nothing behind could show. Every surface met is lit by
 * ambient light, suns and lamps, with one random shadow ray for each light. Averaging the samples
 * of a pixel turns those single tests into soft shadows. Colours stay linear and multiplied by
 * alpha until the background goes under them.
 */
#include "bake/pictures/exposure.h"

#include <algorithm>

#include "bake/core/hash.h"
#include "bake/pictures/surfaces.h"
#include "platform/render/light_falloff.h"

namespace kessfall::bake::pictures {
namespace {

constexpr float kFilmSpeed = 1.35f;
/// Makes a fade in linear light look even.
constexpr float kGamma = 2.2f;
/// Light or coverage too faint to be worth a ray.
constexpr float kNegligible = 0.004f;
/// Rays start this share of `Look::creases` above their surface, clear of the facets under a smooth normal.
constexpr float kLift = 0.01f;

Vec3 Rgb(const Color& color) { return color.ToLinear(); }

/// Rolls bright light off towards white, as the renderer does.
Vec3 Developed(const Vec3& light) { return light / glm::sqrt(1.0f + light * light); }

/// Offsets the samples of a pixel from its neighbours', so that too few of them give fine grain and not bands.
Vec2 PixelShift(int x, int y) { return SpreadPoint(HashOf(x, y, x * y).Seed()); }

/// Follows rays from the lens. `chance` is a point of the unit square that decides a ray's soft shadows.
class Tracer {
 public:
  // Light colours are converted once here instead of at every hit. Subject and look are held by
  // reference and must outlive the tracer.
  Tracer(const Subject& subject, const Look& look)
      : subject_(subject), look_(look), surfaces_(subject), ambient_(Rgb(look.ambient)) {
    for (const ModelLight& light : subject.lights) lampColors_.push_back(Rgb(light.color) * light.intensity);
    for (const Sun& sun : look.suns) sunColors_.push_back(Rgb(sun.color) * sun.intensity);
    if (look.fog) fogColor_ = Rgb(look.fog->color);
  }

  /// Developed, linear, and multiplied by its alpha.
  Vec4 Trace(const Vec3& eye, const Vec3& direction, const Vec2& chance) const {
    Vec4 seen(0);
    for (float distance = 0; seen.a < 1 - kNegligible;) {
      const auto point = surfaces_.Meet(eye + direction * distance, direction);
      if (!point) break;
      distance += point->distance;
      // A surface gets only what those before it let through. Behind one of alpha 0.5, an opaque
      // one also counts 0.5, which brings the sum to 1 and ends the loop.
      const float share = point->color.a * (1 - seen.a);
      // The distance has already moved on, so skipping a faint surface cannot repeat it.
      if (share < kNegligible) continue;
      // From start 0 to end 15, a surface 7.5 away is half fogged. The end must lie beyond the
      // start, or this divides by zero.
      const float fog = look_.fog ? Clamp01((distance - look_.fog->start) / (look_.fog->end - look_.fog->start)) : 0;
      const bool adds = point->material->blend == Blend::kAdditive;
      const Vec3 light = Lerp(Shade(*point, direction, chance), adds ? Vec3(0) : fogColor_, fog);
      // An additive surface brings colour but no alpha, so it does not hide what lies behind. For
      // the same reason it fades to black in fog: the fog colour would be added a second time.
      seen += Vec4(Developed(light * (kFilmSpeed * look_.exposure)), !adds) * share;
    }
    return seen;
  }

 private:
  Vec3 Shade(const SurfacePoint& point, const Vec3& view, const Vec2& chance) const {
    const Vec3 origin = point.position + point.normal * (kLift * look_.creases);
    const float gloss = point.material->gloss;
    // Where light is baked, the room's own triangles do not count, so only added parts and figures
    // darken it further.
    const float open =
        surfaces_.Openness(origin, HemisphereDirection(point.normal, chance), look_.creases, !point.baked);
    Vec3 light = (point.baked ? Vec3(*point.baked) + ambient_ * point.baked->a : ambient_) * open;
    Vec3 sheen(0);

    const auto addLight = [&](const Vec3& color, const Vec3& way, float softness, float reach) {
      const float cosine = glm::dot(point.normal, way);
      // Also drops light from behind the surface, where the cosine is negative, before paying for
      // a ray.
      if (cosine * std::max({color.r, color.g, color.b}) < kNegligible) return;
      // The way is nudged by up to the light's softness. One sample is either lit or dark; the
      // penumbra appears in the average.
      if (surfaces_.IsShadowed(origin, glm::normalize(way + HemisphereDirection(way, chance) * softness), reach))
        return;
      light += color * cosine;
      // The lobe is 1 where the mirrored view points straight at the light, and a higher gloss
      // narrows it: the factor is 6 at gloss 0 and 156 at gloss 1.
      const float lobe = 1 / (1 + (6 + 150 * gloss * gloss) * (1 - glm::dot(glm::reflect(view, point.normal), way)));
      sheen += color * (gloss * gloss * lobe * lobe);
    };
    for (size_t i = 0; i < look_.suns.size(); ++i) {
      addLight(sunColors_[i], look_.suns[i].turn * -kForward, look_.suns[i].softness, kInfinity);
    }
    // The light map already holds the room's lamps, so a baked point starts after them. Suns are
    // added to every point.
    for (size_t i = point.baked ? subject_.roomLights : 0; i < subject_.lights.size(); ++i) {
      const ModelLight& lamp = subject_.lights[i];
      const float distance = Distance(lamp.position, origin);
      if (distance == 0 || distance >= lamp.range) continue;
      const Vec3 way = (lamp.position - origin) / distance;
      // `way` leads to the lamp and the lamp's direction away from it, hence the minus.
      const float cone = lamp.cone < 360 ? SpotFalloff(-glm::dot(way, lamp.direction), lamp.cone) : 1;
      // Softness is the lamp's radius over its distance: size 0.2 seen from 2 away gives 0.05. The
      // shadow ray stops short by that radius, so it does not reach into the lamp.
      addLight(lampColors_[i] * (cone * LightFalloff(distance, lamp.range)), way, lamp.size / 2 / distance,
               distance - lamp.size / 2);
    }
    return Vec3(point.color) * (light + point.material->glow) + sheen;
  }

  const Subject& subject_;
  const Look& look_;
  Surfaces surfaces_;
  Vec3 ambient_;
  Vec3 fogColor_;
  std::vector<Vec3> lampColors_;
  std::vector<Vec3> sunColors_;
};

float EdgeFade(const Vec2& point, float fade) {
  if (fade <= 0) return 1;
  // The distance to the nearer edge counts on each axis. With a fade of 0.2 the picture is whole
  // from 0.1 inwards; at 0.05 the step gives 0.5, which the gamma lowers to about 0.22.
  const Vec2 kept = glm::smoothstep(0.0f, fade / 2, glm::min(point, 1.0f - point));
  return glm::pow(kept.x * kept.y, kGamma);
}

Pixel OverBackground(const Vec4& seen, const Color& background) {
  // `seen` is already multiplied by its alpha, so the background is too; the division below undoes
  // this for the stored pixel. At zero alpha there is nothing to divide by.
  const Vec4 sum = seen + Vec4(Rgb(background), 1) * (background.a * (1 - seen.a));
  return ToPixel(sum.a > 0 ? Color::FromLinear(Vec4(Vec3(sum) / sum.a, sum.a)) : background);
}

}  // namespace

void Sun::Describe(Fields& fields) {
  fields.Required("turn", turn);
  fields.Optional("color", color);
  fields.Optional("intensity", intensity);
  fields.Optional("softness", softness);
}

void Fog::Describe(Fields& fields) {
  fields.Optional("color", color);
  fields.Optional("start", start);
  fields.Optional("end", end);
}

void Look::Describe(Fields& fields) {
  fields.Optional("size", size);
  fields.Optional("samples", samples);
  fields.Optional("suns", suns);
  fields.Optional("ambient", ambient);
  fields.Optional("creases", creases);
  fields.Optional("fog", fog);
  fields.Optional("background", background);
  fields.Optional("exposure", exposure);
  fields.Optional("fade", fade);
}

Texture Expose(const Subject& subject, const Lens& lens, const Look& look) {
  const Tracer tracer(subject, look);
  Texture texture{.width = RoundToInt(look.size.x), .height = RoundToInt(look.size.y), .repeats = false};
  for (int y = 0; y < texture.height; ++y) {
    for (int x = 0; x < texture.width; ++x) {
      Vec4 sum(0);
      for (int sample = 0; sample < look.samples; ++sample) {
        const Vec2 spread = SpreadPoint(sample);
        const Vec3 direction = lens.Through((Vec2(x, y) + spread) / look.size);
        // All pixels share the same spread within the pixel, while the shadow chance is shifted
        // for each one and wrapped back into the unit square.
        sum += tracer.Trace(lens.position, direction, glm::fract(spread + PixelShift(x, y)));
      }
      const float kept = EdgeFade((Vec2(x, y) + 0.5f) / look.size, look.fade);
      // One factor both averages the samples and fades them. Alpha shrinks with the colour, so the
      // background fills in.
      texture.pixels.push_back(OverBackground(sum * (kept / look.samples), look.background));
    }
  }
  return texture;
}

}  // namespace kessfall::bake::pictures
