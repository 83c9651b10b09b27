/*
 * Turns each new mix into running OpenAL channels. Apply matches the mix against the channels kept
 * by voice id: known ones are moved over, new ones opened, and those left behind are muted and
 * queued. Feed moves the clock that ends the queued ones and supplies the current ones, so it has
 * to go on being called between mixes. The constructor makes the context current first, since the
 * AL calls that follow act on the current context.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <utility>

namespace kessfall {
namespace {

constexpr double kLeavingSeconds = 0.06;

struct ReverbShape {
  float gain, treble, decaySeconds, trebleDecayRatio, firstEchoSeconds, diffusion;
};

// The value of Reverb is the index, so the rows must keep the order of that enum; the assertion
// below checks only their number.
constexpr ReverbShape kReverbShapes[] = {
    {0.00f, 1.00f, 0.1f, 1.00f, 0.000f, 1.0f},  // none
    {0.20f, 0.35f, 0.7f, 0.50f, 0.006f, 1.0f},  // office
    {0.28f, 0.60f, 1.5f, 0.70f, 0.009f, 0.9f},  // corridor
    {0.32f, 0.45f, 2.8f, 0.60f, 0.020f, 0.9f},  // hall
    {0.36f, 0.30f, 2.2f, 0.40f, 0.005f, 0.6f},  // tunnel
    {0.36f, 0.25f, 5.5f, 0.45f, 0.040f, 1.0f},  // cavern
    {0.16f, 0.10f, 1.5f, 0.50f, 0.120f, 0.4f},  // forest
    {0.12f, 0.30f, 1.8f, 0.50f, 0.180f, 0.3f},  // outdoors
};
static_assert(std::size(kReverbShapes) == EnumNames(Reverb()).size());

}  // namespace

Mixer::Mixer(ALCdevice* device, const ALCint* attributes)
    : device_(device, alcCloseDevice), context_(MakeCurrentContext(device, attributes)) {
  // A voice's gain already holds its distance.
  alDistanceModel(AL_NONE);
}

Mixer::Context Mixer::MakeCurrentContext(ALCdevice* device, const ALCint* attributes) {
  // The context is let go as the current one before it is destroyed. A null context never reaches
  // this deleter.
  Context context(device ? alcCreateContext(device, attributes) : nullptr, [](ALCcontext* old) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(old);
  });
  if (!context || !alcMakeContextCurrent(context.get())) throw std::runtime_error("there is no sound device");
  return context;
}

void Mixer::Apply(const Mix& mix) {
  alListenerf(AL_GAIN, mix.volume);
  if (std::exchange(reverb_, mix.reverb) != mix.reverb) LoadReverb();

  // Whatever the loop doesn't take out of the old map has left the mix. A null channel is carried
  // over as well, so a clip that couldn't be opened isn't tried again with each mix while its
  // voice stays.
  auto before = std::exchange(channels_, {});
  for (const Voice& voice : mix.voices) {
    auto known = before.extract(voice.id);
    const auto& channel = channels_[voice.id] = known ? std::move(known.mapped()) : OpenChannel(voice);
    if (channel) channel->Follow(voice);
  }
  for (auto& [id, channel] : before) {
    if (!channel) continue;
    channel->Mute();
    leavers_.push_back({std::move(channel), now_ + kLeavingSeconds});
  }
}

void Mixer::Feed(double seconds) {
  now_ += seconds;
  // Every leaver gets the same delay, so the front is always the next to go. One muted at 1.00 is
  // destroyed by the first Feed whose clock passes 1.06, or sooner if more than 32 are waiting.
  while (!leavers_.empty() && (leavers_.front().until < now_ || leavers_.size() > Mix::kMostVoices)) {
    leavers_.pop_front();
  }
  for (const auto& [id, channel] : channels_) {
    if (channel) channel->Feed();
  }
}

std::unique_ptr<Channel> Mixer::OpenChannel(const Voice& voice) const {
  try {
    return std::make_unique<Channel>(voice, reverbSlot_);
  } catch (const std::runtime_error&) {
    // One of the player's own files has gone since it was opened.
    return nullptr;
  }
}

void Mixer::LoadReverb() {
  const ReverbShape& shape = kReverbShapes[static_cast<size_t>(reverb_)];
  const AlEffect effect;
  alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
  alEffectf(effect, AL_REVERB_GAIN, shape.gain);
  alEffectf(effect, AL_REVERB_GAINHF, shape.treble);
  alEffectf(effect, AL_REVERB_DECAY_TIME, shape.decaySeconds);
  alEffectf(effect, AL_REVERB_DECAY_HFRATIO, shape.trebleDecayRatio);
  alEffectf(effect, AL_REVERB_REFLECTIONS_DELAY, shape.firstEchoSeconds);
  alEffectf(effect, AL_REVERB_DIFFUSION, shape.diffusion);
  // Attaching copies the effect's settings into the slot, so this comes after they are all set,
  // and the local effect can be deleted on return.
  alAuxiliaryEffectSloti(reverbSlot_, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
}

}  // namespace kessfall
