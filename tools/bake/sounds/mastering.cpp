#include "bake/sounds/mastering.h"

#include <array>

#include "bake/core/hash.h"
#include "bake/sounds/filter.h"
#include "bake/sounds/render.h"
#include "platform/content/codecs.h"

namespace kessfall::bake::sound {
namespace {

struct Kind {
  float decibels;  ///< Its loudest moment, below full scale.
  bool stereo;
};

constexpr std::array kKindNames{"step", "touch", "effect", "blast", "voice", "stinger", "ambience", "bed", "music"};
constexpr Kind kKinds[] = {
    {-28, false}, {-26, false}, {-19, false}, {-14, false}, {-17, false},
    {-14, true},  {-25, true},  {-33, true},  {-25, true},
};
static_assert(std::size(kKinds) == kKindNames.size());

constexpr float kMomentSeconds = 0.4f;
/// Leaves room for the overshoot of lossy coding.
constexpr float kCeiling = 0.74f;
constexpr float kSubsonicHz = 24;
constexpr float kInaudible = 0.002f;
constexpr float kEndFadeSeconds = 0.02f;
/// Keeps the edge of a blow, yet lets a clip that opens with one begin from silence.
constexpr float kStartFadeSeconds = 0.0005f;

void RemoveSubsonics(Samples& samples) {
  // With room for the filter's own tail, which a loop needs at its start.
  samples.resize(samples.size() + Frames(0.1));
  Filter filter(kSubsonicHz, Filter::kFlat);
  for (float& sample : samples) sample = filter(sample).high;
}

void CloseLoop(Samples& samples, size_t frames) {
  for (size_t i = frames; i < samples.size(); ++i) samples[i % frames] += samples[i];
  samples.resize(frames);
}

/// Turns the sound down smoothly around each peak. A loop is gone round twice, so that its ends agree.
void Limit(Sound& sound, bool isLoop) {
  constexpr float kAttack = 1.0f / (0.004f * kRate);
  constexpr float kRelease = 1.0f / (0.06f * kRate);

  const size_t frames = sound[0].size();
  Samples gain(frames, 1);
  for (const Samples& channel : sound) {
    for (size_t i = 0; i < frames; ++i) gain[i] = std::min(gain[i], kCeiling / (std::abs(channel[i]) + kHair));
  }
  for (const float recovery : {kRelease, kAttack}) {
    float held = 1;
    for (int round = 0; round < (isLoop ? 2 : 1); ++round) {
      for (float& value : gain) value = held = std::min(value, held + (1 - held) * recovery);
    }
    std::ranges::reverse(gain);
  }
  for (Samples& channel : sound) {
    for (size_t i = 0; i < frames; ++i) channel[i] *= gain[i];
  }
}

}  // namespace

Sound Master(const std::string& name, Data recipe) {
  const Kind& kind = kKinds[DecodeChoice(recipe.At("kind"), kKindNames)];
  Take take(HashOf(name).Seed());
  take.stereo = kind.stereo;
  take.fillsLoop = recipe.Has("loop");
  if (take.fillsLoop) take.length = take.Positive(recipe["loop"]);
  const float target = FromDecibels(kind.decibels + take.Number(recipe["level"], 0));
  recipe.Remove("kind");
  recipe.Remove("loop");

  Sound sound = Render(recipe, take.Part());
  const size_t audible = std::max(AudibleLength(sound.front(), kInaudible), AudibleLength(sound.back(), kInaudible));
  const size_t frames = recipe.Has("trim") ? sound[0].size() : audible + Frames(kEndFadeSeconds);
  if (audible == 0) recipe.Fail("this sound is silent");
  for (Samples& channel : sound) {
    RemoveSubsonics(channel);
    if (take.fillsLoop) {
      CloseLoop(channel, Frames(*take.length));
    } else {
      channel.resize(frames);
      FadeEnds(channel, Frames(kStartFadeSeconds), Frames(kEndFadeSeconds));
    }
  }

  const float gain = target / Loudness(sound, kMomentSeconds);
  if (!std::isfinite(gain)) recipe.Fail("this sound has no measurable loudness");
  for (Samples& channel : sound) Scale(channel, gain);
  Limit(sound, take.fillsLoop);
  return sound;
}

}  // namespace kessfall::bake::sound
