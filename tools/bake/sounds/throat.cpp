// A voice without words: vocal folds and breath, shaped by a mouth.
#include <array>

#include "bake/sounds/filter.h"
#include "bake/sounds/sources.h"

namespace kessfall::bake::sound {
namespace {

constexpr size_t kFormants = 5;
using Formants = std::array<float, kFormants>;

constexpr std::string_view kVowels = "aeiouhm";
// One row per letter of kVowels, in the same order, for a row is found by the position of its
// letter.
constexpr Formants kMouths[] = {
    {760, 1220, 2600, 3450, 4500}, {530, 1820, 2500, 3500, 4500}, {300, 2250, 2950, 3600, 4500},
    {520, 860, 2450, 3350, 4400},  {330, 780, 2300, 3300, 4300},  {560, 1380, 2480, 3400, 4450},
    {250, 1050, 2200, 3200, 4300},
};
constexpr Formants kWidths{90, 110, 160, 240, 320};
/// Neighbours have opposite signs, or they would cancel between their peaks.
constexpr Formants kStrengths{1, -0.8f, 0.5f, -0.35f, 0.15f};

/// The rate of change of the flow of air: the folds open slowly and snap shut.
float GlottalPulse(float phase) {
  constexpr float kOpen = 0.6f;
  constexpr float kClosing = 0.04f;
  // At 0.6 the open part below has reached -1. From there the pulse climbs back in a straight
  // line, is at -0.5 by 0.62, and stays 0 from 0.64 until the cycle ends.
  if (phase > kOpen) return std::min((phase - kOpen) / kClosing - 1, 0.0f);
  const float t = phase / kOpen;
  // The slope of t²(1 - t), a flow that starts and ends at 0, so over the open part the pulse adds
  // up to nothing.
  return t * (2 - 3 * t);
}

Samples Larynx(const Data& recipe, const Samples& breath, Take& take) {
  constexpr float kTremorRate = 25;

  const size_t frames = breath.size();
  const bool isVoiced = recipe.Has("pitch") || take.note;
  // Without a pitch the phase stays at 0, where the pulse is 0 too, and only the breath is left to
  // hear.
  const Samples pitch = isVoiced ? take.Pitch(recipe, frames) : Samples(frames);
  const Samples rough = take.Curve(recipe["rough"], frames, 0.05f);
  const Samples tremor = take.Wander(frames, kTremorRate);
  Samples samples(frames);
  float phase = 0, haste = 1, force = 1, alternation = 1;
  for (size_t i = 0; i < frames; ++i) {
    // The pitch over kRate is the share of a cycle that one frame covers. The tremor bends it by
    // up to 0.5%, or by 5.5% when `rough` is 1.
    phase += pitch[i] * haste * (1 + (0.005f + 0.05f * rough[i]) * tremor[i]) / kRate;
    if (phase >= 1) {
      // Under strain no two cycles are alike, and every other one is weaker, which growls an octave down.
      phase -= std::floor(phase);
      alternation = -alternation;
      // Drawn once per cycle, at its start, where the pulse is near 0, so that a change of force
      // makes no click. With `rough` at 1 the speed varies from 0.86 to 1.14 and the force from
      // 0.1 to 1.9.
      haste = 1 + 0.14f * rough[i] * take.Noise();
      force = 1 + rough[i] * (0.4f * alternation + 0.5f * take.Noise());
    }
    const float pulse = force * GlottalPulse(phase);
    // The breath is louder while the pulse is strong, so it flutters along with the voice instead
    // of lying over it as an even hiss.
    samples[i] = (1 - breath[i]) * pulse + breath[i] * take.Noise() * (0.5f + std::abs(pulse));
  }
  return samples;
}

}  // namespace

Samples Vowels(const Data& recipe, size_t frames, Take& take) {
  const std::string& vowels = recipe["vowels"].AsText();
  // Both checks guard `mouth`: an empty text has no last letter to hold on to, and an unknown
  // letter has no row in kMouths.
  if (vowels.empty() || vowels.find_first_not_of(kVowels) != std::string::npos) {
    recipe["vowels"].Fail("expected some of the letters \"{}\"", kVowels);
  }
  // An index past the end gives the last letter again, so a single vowel blends with itself.
  const auto mouth = [&](size_t index) { return kMouths[kVowels.find(vowels[std::min(index, vowels.size() - 1)])]; };
  const float size = take.Positive(recipe["size"], 1);
  const Samples breath = take.Curve(recipe["breath"], frames, recipe.Has("pitch") || take.note ? 0.1f : 1);

  Samples samples = Larynx(recipe, breath, take);
  std::array<Filter, kFormants> filters;
  for (size_t i = 0; i < frames; ++i) {
    if (i % kTuningPeriod == 0) {
      // For "ae" the place a quarter of the way through is 0.25, and the first formant has moved
      // from 760 to 702.5 Hz on its way to 530.
      const float place = static_cast<float>(i * (vowels.size() - 1)) / static_cast<float>(frames);
      const auto index = static_cast<size_t>(place);
      for (size_t f = 0; f < kFormants; ++f) {
        const float hz = Lerp(mouth(index)[f], mouth(index + 1)[f], place - static_cast<float>(index));
        // A larger size lowers the formants. The second value is the frequency over the width, so
        // a full breath, which doubles the width, halves it and dulls the vowel.
        filters[f].Tune(hz / size, hz / (kWidths[f] * (1 + breath[i])));
      }
    }
    float sum = 0;
    // All the filters hear the same input side by side, and each must run on every frame to keep
    // its state.
    for (size_t f = 0; f < kFormants; ++f) sum += kStrengths[f] * filters[f](samples[i]).band;
    samples[i] = sum;
  }
  return samples;
}

}  // namespace kessfall::bake::sound
