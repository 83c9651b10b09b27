#include "platform/render/lighting.h"

#include <algorithm>

#include "platform/render/light.h"
#include "platform/render/light_dimmer.h"
#include "platform/render/light_falloff.h"
#include "platform/render/render_world.h"

namespace kessfall {
namespace {

/// The share of the light at a place that comes back from the room around it.
constexpr float kBounce = 0.16f;
/// What a light gives to a surface, averaged over every way that the surface may face.
constexpr float kAverageIncidence = 0.25f;
constexpr float kFocusDistance = 6;
/// A light starts to fade once it is less than this many times as strong as the best one left out.
constexpr float kFadeMargin = 1.4f;

struct Candidate {
  const LightSource* source;
  float strength;
};

float Luminance(const Vec3& color) { return glm::dot(color, Vec3(0.3f, 0.55f, 0.15f)); }

Vec3 NearestPoint(const Bounds& bounds, const Vec3& point) { return glm::clamp(point, bounds.min, bounds.max); }

/// The strongest few. One that is about to lose its place fades out first, so that none is seen to switch.
std::vector<LightSource> Strongest(std::vector<Candidate> candidates, size_t count) {
  std::ranges::stable_sort(candidates, std::greater(), &Candidate::strength);
  const float threshold = candidates.size() > count ? candidates[count].strength : 0;
  candidates.resize(std::min(candidates.size(), count));

  std::vector<LightSource> chosen;
  for (const Candidate& candidate : candidates) {
    LightSource& light = chosen.emplace_back(*candidate.source);
    if (threshold > 0) light.color *= Clamp01((candidate.strength / threshold - 1) / (kFadeMargin - 1));
  }
  return chosen;
}

}  // namespace

float LightSource::ShareAt(const Vec3& point) const {
  if (directional) return 1;
  const float cone = spotAngle > 0 ? SpotFalloff(glm::dot(Normalized(point - position), axis), spotAngle) : 1;
  return LightFalloff(Distance(point, position), range) * cone;
}

Lighting::Lighting(const View& view) : focus_(view.Position() + view.Forward() * kFocusDistance) {
  for (const Light* light : RenderWorld::Live().lights) {
    if (!light->directional && !view.Sees(Bounds::Around(light->Position(), Vec3(light->range * 2)))) continue;
    const float intensity = light->intensity * LightDimmer::LevelAt(light->Owner());
    if (intensity <= 0) continue;
    sources_.push_back({light->Position(), Vec3(light->color.ToLinear()) * intensity, light->Owner().Forward(),
                        light->range, light->spotAngle, light->directional, light->dynamic});
  }
}

LightChoice Lighting::ForObject(const Bounds& bounds, size_t count) const {
  const Vec3 center = bounds.Center();
  std::vector<Candidate> candidates;
  Vec3 arriving(0);
  for (const LightSource& source : sources_) {
    const float atCenter = source.ShareAt(center);
    const float share = atCenter + source.ShareAt(NearestPoint(bounds, source.position));
    if (share <= 0) continue;
    candidates.push_back({&source, share * Luminance(source.color)});
    arriving += source.color * atCenter;
  }

  LightChoice choice{Strongest(std::move(candidates), count)};
  Vec3 leftOut = arriving;
  for (const LightSource& light : choice.lights) leftOut -= light.color * light.ShareAt(center);
  choice.fill = arriving * kBounce + leftOut * kAverageIncidence;
  return choice;
}

LightChoice Lighting::ForBaked(const Bounds& bounds, const Bounds& room, bool glossy, size_t count) const {
  // A lamp that is left out only loses its reflection, so a dynamic light goes before it.
  constexpr float kDynamicPreference = 100;
  std::vector<Candidate> candidates;
  for (const LightSource& source : sources_) {
    const bool mirrored = glossy && (source.directional || room.Contains(source.position));
    if (!source.dynamic && !mirrored) continue;
    const bool reaches =
        source.directional || Distance(NearestPoint(bounds, source.position), source.position) < source.range;
    if (!reaches) continue;
    const float nearness = source.directional ? 1 : LightFalloff(Distance(source.position, focus_), kInfinity);
    candidates.push_back({&source, nearness * Luminance(source.color) * (source.dynamic ? kDynamicPreference : 1)});
  }
  return {Strongest(std::move(candidates), count)};
}

}  // namespace kessfall
