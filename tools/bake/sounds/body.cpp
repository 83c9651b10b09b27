// Solid things, as banks of ringing modes.
#include "bake/sounds/body.h"

#include <array>

#include "bake/sounds/filter.h"
#include "bake/sounds/sources.h"
#include "platform/content/codecs.h"

namespace kessfall::bake::sound {
namespace {

struct Body {
  int modes;
  float stretch;   ///< Mode n lies at n to this power times the pitch.
  float disorder;  ///< How far a mode may stray towards its neighbours.
  float damping;   ///< How much sooner the higher modes die.
  float tilt;      ///< How much weaker they start.
};

constexpr std::array kMaterials{"string", "bar", "bell", "pipe", "plate", "glass", "wood", "stone", "skin"};
constexpr Body kBodies[] = {
    {24, 1.003f, 0.00f, 0.70f, 0.9f},  // string
    {6, 1.550f, 0.03f, 0.90f, 0.7f},   // bar
    {16, 0.930f, 0.30f, 0.60f, 0.4f},  // bell
    {20, 1.300f, 0.20f, 0.45f, 0.3f},  // pipe
    {64, 0.950f, 0.50f, 0.33f, 0.3f},  // plate
    {10, 1.200f, 0.45f, 0.40f, 0.1f},  // glass
    {22, 1.050f, 0.50f, 0.55f, 0.4f},  // wood
    {48, 1.000f, 0.50f, 0.35f, 0.3f},  // stone
    {14, 0.650f, 0.20f, 1.20f, 1.0f},  // skin
};
static_assert(std::size(kBodies) == kMaterials.size());

}  // namespace

Samples Resonate(const Samples& force, const Data& material, float pitch, float ringSeconds, Take& take) {
  const Body& body = kBodies[DecodeChoice(material, kMaterials)];
  Samples result(force.size() + Frames(ringSeconds));
  for (int n = 1; n <= body.modes; ++n) {
    const float ratio = n == 1 ? 1 : std::pow(static_cast<float>(n) + body.disorder * take.Noise(), body.stretch);
    if (pitch * ratio > kHighestHz) break;
    const float ring = ringSeconds * std::pow(ratio, -body.damping) * take.Between(1 - body.disorder, 1);
    const double angle = 2 * kPi * pitch * ratio / kRate;
    const double radius = DecayPerFrame(ring);
    const double pull = 2 * radius * std::cos(angle);
    const double sign = take.Noise() < 0 ? -1 : 1;
    const double gain = sign * std::sin(angle) * std::pow(ratio, -body.tilt) * (n == 1 ? 1 : take.Between(0.35f, 1));

    const size_t end = std::min(result.size(), force.size() + Frames(1.5 * ring));
    double last = 0, beforeLast = 0;
    for (size_t i = 0; i < end; ++i) {
      const double push = i < force.size() ? gain * force[i] + kHair : 0;
      const double value = push - radius * radius * beforeLast + pull * last;
      beforeLast = last;
      last = value;
      result[i] += static_cast<float>(value);
    }
  }
  return result;
}

Sound Strike(const Data& recipe, Take& take) {
  constexpr float kContactSeconds = 0.02f;

  // A soft beater stays in contact for longer, and so wakes only the low modes.
  Filter beater(take.Positive(recipe["bright"], 6000), Filter::kFlat);
  Samples force(Frames(kContactSeconds));
  force[0] = 1;
  for (float& sample : force) sample = beater(sample).low;
  const float pitch = take.Pitch(recipe, 1)[0];
  const float ring = take.Positive(recipe.At("ring"));
  return {Resonate(force, recipe["strike"], pitch, ring, take)};
}

}  // namespace kessfall::bake::sound
