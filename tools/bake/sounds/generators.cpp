// Noise, oscillators and trains of clicks.
#include <array>

#include "bake/sounds/filter.h"
#include "bake/sounds/sources.h"
#include "platform/content/codecs.h"

namespace kessfall::bake::sound {
namespace {

enum class Colour { kWhite, kPink, kBrown };
// In the order of the enumerators; a new colour needs its name in the same place.
constexpr auto EnumNames(Colour) { return std::array{"white", "pink", "brown"}; }

enum class Wave { kSine, kTriangle, kSaw, kSquare };
constexpr auto EnumNames(Wave) { return std::array{"sine", "triangle", "saw", "square"}; }

// Negative values wrap upwards too, -0.25 to 0.75, which Tone needs when modulation bends a phase
// below zero.
float Fraction(float value) { return value - std::floor(value); }

/// With its jump rounded off over two frames, which keeps it from aliasing.
float Saw(float phase, float step) {
  // These two act only within one step after and before the jump. At phase 0 the saw is -1 + 1,
  // and just before 1 it is 1 - 1, so both sides meet at zero.
  const float after = std::max(1 - phase / step, 0.0f);
  const float before = std::max(1 - (1 - phase) / step, 0.0f);
  return 2 * phase - 1 + after * after - before * before;
}

float Shape(Wave wave, float phase, float step) {
  if (wave == Wave::kSine) return std::sin(2 * kPi * phase);
  // The quarter turn makes it start at zero and rise, like the sine: phase 0.25 gives 1 and phase
  // 0.75 gives -1.
  if (wave == Wave::kTriangle) return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
  if (wave == Wave::kSaw) return Saw(phase, step);
  // Two saws half a cycle apart cancel each other's slope and leave the steps, both rounded: -1 at
  // phase 0.25, 1 at 0.75.
  return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
}

}  // namespace

Samples Noise(const Data& recipe, size_t frames, Take& take) {
  const auto colour = Decode<Colour>(recipe["noise"]);
  // Low-passes a decade apart, each a third as strong as the last, add up to 3 dB an octave.
  OnePole deep(30), low(300), high(3000);
  Samples samples(frames);
  for (float& sample : samples) {
    sample = take.Noise();
    if (colour == Colour::kPink) sample = 10 * deep(sample) + 3 * low(sample) + high(sample) + 0.3f * sample;
    if (colour == Colour::kBrown) sample = deep(sample);
  }
  return samples;
}

Samples Tone(const Data& recipe, size_t frames, Take& take) {
  const auto wave = Decode<Wave>(recipe["tone"]);
  const Samples pitch = take.Pitch(recipe, frames);
  const Data* unison = recipe.Find("unison");
  const int count = unison ? Setting(*unison, 0).AsInt() : 1;
  const float spread = unison ? take.Number(Setting(*unison, 1, 2)) : 0;
  const Data* fm = recipe.Find("fm");
  const float fmRatio = fm ? take.Positive(Setting(*fm, 0)) : 0;
  const Samples fmIndex = fm ? take.Curve(Setting(*fm, 1, 2), frames) : Samples();

  Samples samples(frames);
  for (int voice = 0; voice < count; ++voice) {
    // Spaces the voices evenly within the spread, each moved a little at random. Without that,
    // three voices lie at -2/3, 0 and 2/3 of it. A lone voice without `unison` has no spread and
    // stays in tune.
    const float detune = FromSemitones(spread * ((2 * voice + 1 + take.Noise() / 2) / count - 1));
    // Voices that all started together would open with one sharp peak.
    double phase = unison ? take.Between(0, 1) : 0;
    double fmPhase = 0;
    for (size_t i = 0; i < frames; ++i) {
      // The lower bound matters because Saw divides by the step; the upper one keeps the step
      // below 1, so a single subtraction wraps the phase.
      const float step = std::clamp(pitch[i] * detune, 0.01f, kHighestHz) / kRate;
      auto bent = static_cast<float>(phase);
      // Only the phase used for the shape is bent. The running one goes on evenly, so modulation
      // can't make the pitch drift.
      if (fm) bent = Fraction(bent + fmIndex[i] * std::sin(2 * kPi * static_cast<float>(fmPhase)) / (2 * kPi));
      samples[i] += Shape(wave, bent, step);
      phase += step;
      if (phase >= 1) phase -= 1;
      fmPhase += step * fmRatio;
      if (fmPhase >= 1) fmPhase -= 1;
    }
  }
  return samples;
}

Samples Friction(const Data& recipe, size_t frames, Take& take) {
  const Samples rate = take.Sweep(recipe["friction"], frames);
  // Below 1, so that `stuck` stays above zero and the position moves on.
  const float jitter = std::clamp(take.Number(recipe["jitter"], 0.1f), 0.0f, 0.95f);
  Samples samples(frames);
  // The longer it has stuck, the harder it slips.
  for (double position = 0; position + 1 < static_cast<double>(frames);) {
    const auto frame = static_cast<size_t>(position);
    const auto late = static_cast<float>(position - static_cast<double>(frame));
    const float stuck = 1 + jitter * take.Noise();
    // The click is shared between two frames, as whole frames would make the pitch uneven: at
    // 10.25, frame 10 gets three quarters and frame 11 the rest.
    samples[frame] += stuck * (1 - late);
    samples[frame + 1] += stuck * late;
    position += stuck * kRate / rate[frame];
  }
  return samples;
}

Samples Crackle(const Data& recipe, size_t frames, Take& take) {
  // Holds the bursts per second at first; the loop reads each value before writing sound over it.
  Samples samples = take.Sweep(recipe["crackle"], frames);
  const auto decay = static_cast<float>(DecayPerFrame(take.Positive(recipe["grain"], 0.004f)));
  float burst = 0;
  for (float& sample : samples) {
    // Many faint bursts and a few loud ones.
    if (take.Between(0, kRate) < sample) burst += std::pow(take.Between(0.2f, 1), 3.0f);
    // Bursts add to what is left of earlier ones, so dense crackle piles up.
    burst = burst * decay + kHair;
    sample = burst * take.Noise();
  }
  return samples;
}

}  // namespace kessfall::bake::sound
