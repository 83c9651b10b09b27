// What can be done to one channel of a sound. docs/content/sounds.md describes the settings.
#include "bake/sounds/effects.h"

#include <algorithm>

#include "bake/sounds/body.h"
#include "bake/sounds/filter.h"
#include "bake/sounds/render.h"
#include "bake/sounds/reverb.h"

namespace kessfall::bake::sound {
namespace {

// One effect at work on one channel. An effect changes `samples` in place and may also resize or
// replace them.
struct Job {
  Samples& samples;
  size_t channel;
  const Data& setting;
  const Data& recipe;
  Take take;  ///< A copy for each channel, so that both draw the same numbers.

  float Number(size_t index) { return take.Number(Setting(setting, index, index + 1)); }
  float Positive(size_t index) { return take.Positive(Setting(setting, index, index + 1)); }
  float Positive(size_t index, float fallback) { return take.Positive(Setting(setting, index), fallback); }
};

void Envelope(Job& job) {
  // Squared, so that a straight line sounds like an even swell.
  const Samples curve = job.take.Curve(job.setting, job.samples.size());
  // Halfway up the curve the gain is a quarter.
  for (size_t i = 0; i < curve.size(); ++i) job.samples[i] *= curve[i] * curve[i];
}

void Decay(Job& job) {
  const double factor = DecayPerFrame(job.Positive(0));
  double gain = 1;
  for (float& sample : job.samples) sample *= static_cast<float>(gain = gain * factor + kHair);
}

void Fade(Job& job) {
  // Read ahead of the call below, since C++ leaves the order in which arguments are evaluated open
  // and draws must come in a fixed order.
  const size_t in = Frames(job.Number(0));
  FadeEnds(job.samples, in, Frames(job.Number(1)));
}

void Trim(Job& job) {
  // A sound shorter than this is padded with silence, and the fade then falls on the padding.
  job.samples.resize(Frames(job.Positive(0)));
  FadeEnds(job.samples, 0, Frames(job.Positive(1, 0.05f)));
}

template <float Filter::Output::*kPart>
void Pass(Job& job) {
  const bool isBand = kPart == &Filter::Output::band;
  // Only the band-pass listens to `q`.
  const float q = isBand ? job.take.Positive(job.recipe["q"], 1) : Filter::kFlat;
  const Samples hz = job.take.Sweep(job.setting, job.samples.size());
  Filter filter;
  for (size_t i = 0; i < hz.size(); ++i) {
    // Retuning costs a tangent, so it is skipped while the sweep stands still. If the pitch equals
    // that of the last check, the filter is already tuned to it.
    if (i == 0 || (i % kTuningPeriod == 0 && hz[i] != hz[i - kTuningPeriod])) filter.Tune(hz[i], q);
    job.samples[i] = filter(job.samples[i]).*kPart;
  }
}

void Boost(Job& job) {
  const float hz = job.Positive(0);
  // The band output passes its centre at full strength, so adding this share of it gives the
  // wanted gain there: +6 dB adds about 1 times the band, -6 dB takes away about half of it.
  const float extra = FromDecibels(job.Number(1)) - 1;
  Filter filter(hz, job.Positive(2, 1));
  for (float& sample : job.samples) sample += extra * filter(sample).band;
}

void Drive(Job& job) {
  // Measured against the peak, so that the same setting distorts quiet and loud sounds alike.
  // kHair keeps silence from dividing by zero.
  const float gain = job.Positive(0) / (Peak(job.samples) + kHair);
  for (float& sample : job.samples) sample = std::tanh(sample * gain);
}

void Crush(Job& job) {
  const float step = job.Positive(0) / kRate;
  // The second setting is a number of bits: at 4, the peak is eight steps high. kHair keeps the
  // step above zero for a silent channel.
  const float grain = (Peak(job.samples) + kHair) * std::exp2(1 - job.Positive(1, 16));
  // Starting at 1 makes the very first sample be taken instead of holding a zero.
  float phase = 1, held = 0;
  for (float& sample : job.samples) {
    phase += step;
    if (phase >= 1) held = std::round(sample / grain) * grain;
    phase -= std::floor(phase);
    sample = held;
  }
}

/// At depth 2 this is a ring modulator.
void Tremolo(Job& job) {
  const Samples rate = job.take.Sweep(Setting(job.setting, 0), job.samples.size());
  const float depth = job.Number(1);
  double phase = 0;
  for (size_t i = 0; i < rate.size(); ++i) {
    // The gain starts at 1 and dips to 1 - depth in the middle of each cycle.
    job.samples[i] *= 1 - depth * (1 - std::cos(2 * kPi * static_cast<float>(phase))) / 2;
    // Summed up frame by frame, so that a changing rate bends the wave without a jump.
    phase += rate[i] / kRate;
    if (phase >= 1) phase -= 1;
  }
}

void Flutter(Job& job) {
  const Samples wander = job.take.Wander(job.samples.size(), job.Positive(0));
  const float depth = job.Number(1);
  // A wander of -1 leaves the sound alone and 1 takes away the full depth. The clamp keeps a depth
  // above 1 from turning the wave over.
  for (size_t i = 0; i < wander.size(); ++i) job.samples[i] *= Clamp01(1 - depth * (wander[i] + 1) / 2);
}

void Speed(Job& job) {
  const Samples speed = job.take.Sweep(job.setting, job.samples.size());
  Samples result;
  // The speed is looked up at the position in the source, not in the result. A steady speed of 2
  // reads every other frame and halves the length.
  for (double at = 0; at < static_cast<double>(speed.size()); at += speed[static_cast<size_t>(at)]) {
    result.push_back(Interpolate(job.samples, at));
  }
  job.samples = std::move(result);
}

void Wow(Job& job) {
  const float rate = job.Positive(0);
  // The reach in frames, such that a swing from -1 to 1 within 1 / rate seconds shifts the speed
  // by the given semitones. One semitone at a rate of 2 gives about 15 ms either way.
  const float reach = (FromSemitones(job.Number(1)) - 1) * kRate / (2 * rate);
  // Holds the wander first; each value is read once and then overwritten with sound.
  Samples result = job.take.Wander(job.samples.size(), rate);
  for (size_t i = 0; i < result.size(); ++i)
    result[i] = Interpolate(job.samples, static_cast<double>(i) + reach * result[i]);
  // Near the ends the reading point can fall outside the sound, and the short fades hide the edge.
  FadeEnds(result, Frames(0.005), Frames(0.005));
  job.samples = std::move(result);
}

void Reverse(Job& job) {
  if (job.setting.AsBool()) std::ranges::reverse(job.samples);
}

void Stutter(Job& job) {
  const float chance = job.Number(0);
  // One frame more, so that a tiny setting can't give a slice of zero, with which the loop would
  // never end.
  const size_t slice = Frames(job.Positive(1, 0.06f)) + 1;
  Samples result;
  for (size_t start = 0; start < job.samples.size(); start += slice) {
    const auto first = job.samples.begin() + static_cast<ptrdiff_t>(start);
    const Samples piece(first, first + static_cast<ptrdiff_t>(std::min(slice, job.samples.size() - start)));
    // Truncated and counting the original: a draw of 3.7 plays the slice three times in all.
    const int copies = job.take.Between(0, 1) < chance ? static_cast<int>(job.take.Between(2, 6)) : 1;
    for (int i = 0; i < copies; ++i) Add(result, piece, result.size(), 1);
  }
  job.samples = std::move(result);
}

void Echo(Job& job) {
  // At least one frame, as a sample can't echo itself.
  const size_t delay = std::max<size_t>(Frames(job.Positive(0)), 1);
  // The logarithm below needs a feedback above 0, and the division needs one below 1.
  const float feedback = std::clamp(job.Number(1), 0.01f, 0.98f);
  OnePole wall(job.Positive(2, 4000));
  // Room for the repeats until they have faded to a thousandth: a feedback of 0.5 adds nine
  // delays.
  job.samples.resize(job.samples.size() + delay * static_cast<size_t>(std::log(0.001f) / std::log(feedback)));
  // Reads samples that already carry earlier echoes, so one pass makes all the repeats, each
  // duller than the last.
  for (size_t i = delay; i < job.samples.size(); ++i) job.samples[i] += feedback * wall(job.samples[i - delay]);
}

void Reverb(Job& job) {
  const float seconds = job.Positive(0);
  const Samples wet = Reflections(job.samples, seconds, job.Positive(2, 3500), job.channel);
  Blend(job.samples, wet, job.Number(1));
}

void Body(Job& job) {
  const float pitch = job.Positive(1);
  const float ring = job.Positive(2);
  const Samples wet = Resonate(job.samples, Setting(job.setting, 0), pitch, ring, job.take);
  Blend(job.samples, wet, job.Positive(3, 1));
}

/// Another recipe, made for as long as the sound lasts.
Samples Companion(Job& job) {
  job.take.length = Seconds(job.samples.size());
  // The companion is used as a single channel, hence the [0] below. The job's take is a copy, so
  // these changes end with this channel.
  job.take.fillsLoop = job.take.stereo = false;
  Samples samples = std::move(Render(job.setting, job.take)[0]);
  samples.resize(job.samples.size());
  return samples;
}

void Bed(Job& job) {
  Samples bed = Companion(job);
  FadeEnds(bed, Frames(0.01), Frames(0.01));
  // The gain is the sound's own loudness, measured before the bed is mixed in, so a quiet sound
  // gets a quiet bed.
  Add(job.samples, bed, 0, Loudness({job.samples}, kLayerSeconds));
}

/// Makes the companion speak: each of its bands is given the strength that the sound has there.
void Vocode(Job& job) {
  constexpr int kBands = 26;
  constexpr float kLowestHz = 180, kBandRatio = 1.16f, kQ = 8, kFollowHz = 35;

  const Samples carrier = Companion(job);
  Samples result(carrier.size()), band(carrier.size());
  for (int n = 0; n < kBands; ++n) {
    // The bands run from 180 Hz to about 7.4 kHz.
    const Filter tuned(kLowestHz * std::pow(kBandRatio, static_cast<float>(n)), kQ);
    // Three copies, because each filter keeps its own state. The sound passes through two in a
    // row, which separates the bands more sharply.
    Filter listen = tuned, listenAgain = tuned, voice = tuned;
    OnePole strength(kFollowHz);
    for (size_t i = 0; i < band.size(); ++i) band[i] = voice(carrier[i]).band;
    // Brings every band of the companion to the same energy, so that the balance of the result
    // comes from the sound. It needs the whole band, hence two loops.
    const float evenness = 1 / std::sqrt(Energy(band) + kHair);
    for (size_t i = 0; i < band.size(); ++i) {
      result[i] += band[i] * evenness * strength(std::abs(listenAgain(listen(job.samples[i]).band).band));
    }
  }
  job.samples = std::move(result);
}

struct Effect {
  std::string_view key;
  void (*apply)(Job&);
};

constexpr Effect kEffects[] = {
    {"envelope", Envelope},
    {"decay", Decay},
    {"fade", Fade},
    {"trim", Trim},
    {"lowpass", Pass<&Filter::Output::low>},
    {"bandpass", Pass<&Filter::Output::band>},
    {"highpass", Pass<&Filter::Output::high>},
    {"boost", Boost},
    {"drive", Drive},
    {"crush", Crush},
    {"tremolo", Tremolo},
    {"flutter", Flutter},
    {"speed", Speed},
    {"wow", Wow},
    {"reverse", Reverse},
    {"stutter", Stutter},
    {"echo", Echo},
    {"reverb", Reverb},
    {"body", Body},
    {"bed", Bed},
    {"vocode", Vocode},
};

}  // namespace

bool ApplyEffect(Sound& sound, const Data& setting, const Data& recipe, Take& take) {
  const auto effect = std::ranges::find(kEffects, setting.Key(), &Effect::key);
  // Returns before anything is drawn, so a key that isn't an effect leaves the take as it was.
  if (effect == std::end(kEffects)) return false;
  // Doubled so that Reflections runs once for each side, with its own channel number.
  if (effect->apply == Reverb && take.stereo && sound.size() == 1) sound.push_back(sound[0]);
  // Shared by all channels: Stutter, for one, sets the length by its draws, and the channels must
  // stay equally long.
  const Take part = take.Part();
  for (size_t channel = 0; channel < sound.size(); ++channel) {
    Job job{sound[channel], channel, setting, recipe, part};
    effect->apply(job);
  }
  return true;
}

}  // namespace kessfall::bake::sound
