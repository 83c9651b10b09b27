// A feedback delay network behind a chain of all-pass diffusers.
#include "bake/sounds/reverb.h"

#include <array>

#include "bake/sounds/filter.h"

namespace kessfall::bake::sound {
namespace {

constexpr size_t kLines = 8;
constexpr std::array<float, kLines> kLineSeconds{0.0297f, 0.0371f, 0.0437f, 0.0533f,
                                                 0.0619f, 0.0727f, 0.0839f, 0.0971f};
constexpr std::array kDiffuserSeconds{0.0047f, 0.0036f, 0.0127f, 0.0093f, 0.0211f};
constexpr float kDiffusion = 0.65f;

class Delay {
 public:
  // The lowest bit makes every length odd, so that no two share a factor of 2, and at least 1, so
  // that Oldest has a sample to read.
  explicit Delay(float seconds) : ring_(Frames(seconds) | 1) {}

  // This is the sample pushed a whole ring ago. Read it before Push, which overwrites it.
  float Oldest() const { return ring_[next_]; }
  void Push(float sample) {
    ring_[next_] = sample + kHair;
    if (++next_ == ring_.size()) next_ = 0;
  }

 private:
  Samples ring_;
  size_t next_ = 0;
};

/// Spreads each line over all the others. It multiplies the energy by their number.
void Hadamard(std::array<float, kLines>& values) {
  // Sums and differences of pairs 1, 2 and then 4 apart reach all 8 values in three rounds,
  // without a matrix.
  for (size_t span = 1; span < kLines; span *= 2) {
    for (size_t i = 0; i < kLines; ++i) {
      if (i & span) continue;
      const float difference = values[i] - values[i + span];
      values[i] += values[i + span];
      values[i + span] = difference;
    }
  }
}

}  // namespace

Samples Reflections(const Samples& dry, float seconds, float brightHz, size_t channel) {
  // A space that rings for 2 s gets a size of 0.8, and from 5.6 s on it stays at 1.7. The second
  // channel's delays are 7% longer, so its echoes fall at other times.
  const float size = std::clamp(0.3f + seconds / 4, 0.3f, 1.7f) * (channel == 0 ? 1 : 1.07f);
  std::vector<Delay> diffusers, lines;
  // Each trip through a line passes its filter again, so high notes die away sooner than low ones.
  std::vector<OnePole> walls(kLines, OnePole(2 * brightHz));
  std::array<float, kLines> gains;
  for (const float time : kDiffuserSeconds) diffusers.emplace_back(time * size);
  for (size_t i = 0; i < kLines; ++i) {
    lines.emplace_back(kLineSeconds[i] * size);
    // The power takes each pass's share of a fall by 60 dB: a delay of 0.05 s in a space of 2 s
    // loses 1.5 dB. The root undoes the energy that Hadamard adds; without it the feedback would
    // grow.
    gains[i] = std::pow(0.001f, kLineSeconds[i] * size / seconds) / std::sqrt(static_cast<float>(kLines));
  }

  OnePole air(brightHz);
  Samples wet = dry;
  wet.resize(dry.size() + Frames(seconds));
  for (float& sample : wet) {
    float input = air(sample);
    for (Delay& diffuser : diffusers) {
      // Feeding back and forward by the same amount smears a click in time but leaves the strength
      // of each frequency alone.
      const float fed = input + kDiffusion * diffuser.Oldest();
      input = diffuser.Oldest() - kDiffusion * fed;
      diffuser.Push(fed);
    }
    std::array<float, kLines> values;
    for (size_t i = 0; i < kLines; ++i) values[i] = walls[i](lines[i].Oldest()) * gains[i];
    Hadamard(values);
    // Taken before the input joins the lines, so nothing is heard that hasn't been through at
    // least one of them.
    sample = values[1 + channel];
    for (size_t i = 0; i < kLines; ++i) lines[i].Push(values[i] + input);
  }
  return wet;
}

}  // namespace kessfall::bake::sound
