/*
 * Measures, mixes, fades and resamples buffers of samples, all at kRate. The functions keep
 * nothing between calls and change only the buffer they are given. Blend matches its two signals
 * by Energy, and AudibleLength sets its threshold from Peak, so both adapt to how loud the input
 * is. Mixing rests on the Add for one channel, which lengthens its target as needed.
 */
#include "bake/sounds/signal.h"

#include <algorithm>

#include "bake/sounds/filter.h"

namespace kessfall::bake::sound {

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Energy(const Samples& samples) {
  // A double, so that the small squares of a long sound aren't lost against a large sum.
  double energy = 0;
  for (const float sample : samples) energy += sample * sample;
  return static_cast<float>(energy);
}

float Loudness(const Sound& sound, float seconds) {
  constexpr float kBassHz = 55;
  constexpr float kPresenceHz = 1500;
  constexpr float kPresenceBoost = 0.6f;
  constexpr size_t kBlock = kRate / 100;

  // Blocks are 320 frames long, so 0.1 s makes a window of 10.
  const size_t window = std::max<size_t>(Frames(seconds) / kBlock, 1);
  // The extra block takes the frames left over. Its number comes from the first channel, so no
  // other may be longer.
  std::vector<double> blocks(sound[0].size() / kBlock + 1);
  for (const Samples& channel : sound) {
    OnePole bass(kBassHz);
    OnePole body(kPresenceHz);
    for (size_t i = 0; i < channel.size(); ++i) {
      // Taking away what is below 55 Hz leaves out the rumble, and what lies far above 1500 Hz
      // counts up to 1.6 times. Both filters have memory and must see every frame in order.
      const float heard = channel[i] - bass(channel[i]) + kPresenceBoost * (channel[i] - body(channel[i]));
      blocks[i / kBlock] += heard * heard;
    }
  }
  double sum = 0;
  double loudest = 0;
  for (size_t i = 0; i < blocks.size(); ++i) {
    // The sum slides along: with a window of 10, block 12 comes in as block 2 drops out.
    sum += blocks[i] - (i >= window ? blocks[i - window] : 0);
    loudest = std::max(loudest, sum);
  }
  // The divisor is the whole window even for a shorter sound, so 50 ms of a steady tone judged
  // over 100 ms come out at 0.71 of its level.
  return static_cast<float>(std::sqrt(loudest / static_cast<double>(window * kBlock * sound.size())));
}

void Scale(Samples& samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

void Add(Samples& target, const Samples& source, size_t start, float gain) {
  target.resize(std::max(target.size(), start + source.size()));
  float* out = target.data() + start;
  for (const float sample : source) *out++ += sample * gain;
}

void Add(Sound& target, const Sound& source, size_t start, float gain, float pan) {
  // A mono target is doubled before anything is added, so that what it already holds stays in the
  // middle.
  if (target.size() == 1 && (source.size() > 1 || pan != 0)) target.push_back(target[0]);
  // The squares of the two gains sum to 2 wherever the sound is placed: 1 and 1 in the middle,
  // 1.41 and 0 at the far left. A mono source has the same channel as front and back.
  Add(target[0], source.front(), start, gain * std::sqrt(1 - pan));
  if (target.size() > 1) Add(target[1], source.back(), start, gain * std::sqrt(1 + pan));
}

void Blend(Samples& dry, const Samples& wet, float share) {
  const float wetEnergy = Energy(wet);
  // With no wet signal, the dry one is kept at full strength rather than scaled down.
  if (wetEnergy == 0) return;
  // Energy goes with the square of the gain: a dry energy of 4 against a wet one of 1 asks for a
  // gain of 2. It must be measured before `dry` is scaled.
  const float match = std::sqrt(Energy(dry) / wetEnergy);
  Scale(dry, 1 - share);
  Add(dry, wet, 0, share * match);
}

void FadeEnds(Samples& samples, size_t in, size_t out) {
  const auto ease = [](size_t step, size_t steps) { return glm::smoothstep<float>(0, steps, step); };
  // The outermost sample becomes 0. For a fade of 0 steps the loop doesn't run, so `ease` never
  // divides by zero. In a short buffer the two fades overlap and multiply.
  for (size_t i = 0; i < std::min(in, samples.size()); ++i) samples[i] *= ease(i, in);
  for (size_t i = 0; i < std::min(out, samples.size()); ++i) samples[samples.size() - 1 - i] *= ease(i, out);
}

size_t AudibleLength(const Samples& samples, float floor) {
  const float threshold = Peak(samples) * floor;
  const auto last = std::find_if(samples.rbegin(), samples.rend(), [=](float s) { return std::abs(s) > threshold; });
  // If the last loud sample has index 5, the result is 6. In silence nothing exceeds the
  // threshold, and the result is 0.
  return samples.rend() - last;
}

size_t Ending(const Sound& sound) {
  constexpr float kOver = 0.02f;
  return std::max(AudibleLength(sound.front(), kOver), AudibleLength(sound.back(), kOver));
}

float Interpolate(const Samples& samples, double position) {
  const auto whole = static_cast<ptrdiff_t>(std::floor(position));
  const auto at = [&](ptrdiff_t i) { return i >= 0 && i < std::ssize(samples) ? samples[i] : 0.0f; };
  const auto t = static_cast<float>(position - static_cast<double>(whole));
  // Position 2.25 lies a quarter of the way from sample 2 to sample 3, and samples 1 and 4 shape
  // the curve. At a whole position the result is exactly `b`.
  const float a = at(whole - 1), b = at(whole), c = at(whole + 1), d = at(whole + 2);
  // Catmull-Rom.
  return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2;
}

Samples Resampled(const Samples& samples, double speed) {
  Samples result(static_cast<size_t>(static_cast<double>(samples.size()) / speed));
  for (size_t i = 0; i < result.size(); ++i) result[i] = Interpolate(samples, static_cast<double>(i) * speed);
  return result;
}

}  // namespace kessfall::bake::sound
