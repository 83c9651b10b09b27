#include "platform/audio/channel.h"

namespace kessfall {
namespace {

constexpr int kBlockFrames = 2048;
/// What is left of the direct sound, and of its treble, at the edge of hearing. The reverb keeps its share.
constexpr float kRemoteGain = 0.6f;
constexpr float kRemoteTreble = 0.15f;
/// A sound this near surrounds the listener instead of jumping from ear to ear.
constexpr float kSourceRadius = 1;

}  // namespace

Channel::Channel(const Voice& voice, ALuint reverbSlot)
    : clip_(voice.clip), decoder_(*clip_), channels_(!voice.offset && decoder_.Channels() > 1 ? 2 : 1) {
  if (voice.time > 0) decoder_.Seek(voice.time);
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alFilteri(muffler_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  if (!voice.offset) return;
  alSourcef(source_, AL_SOURCE_RADIUS, kSourceRadius);
  alSource3i(source_, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(reverbSlot), 0, AL_FILTER_NULL);
}

void Channel::Follow(const Voice& voice) {
  loop_ = voice.loop;
  alSourcef(source_, AL_GAIN, voice.gain);
  alSourcef(source_, AL_PITCH, voice.pitch);
  if (!voice.offset) return;
  // OpenAL is right-handed.
  alSource3f(source_, AL_POSITION, voice.offset->x, voice.offset->y, -voice.offset->z);
  alFilterf(muffler_, AL_LOWPASS_GAIN, Lerp(1.0f, kRemoteGain, voice.remoteness));
  alFilterf(muffler_, AL_LOWPASS_GAINHF, Lerp(1.0f, kRemoteTreble, voice.remoteness));
  alSourcei(source_, AL_DIRECT_FILTER, static_cast<ALint>(muffler_));
}

void Channel::Feed() {
  // Asked first: were it to stop after the played buffers are taken off, starting it would repeat the others.
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  ALint played = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
  for (; played > 0; --played) alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());

  const ALenum format = channels_ == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
  while (!spare_.empty()) {
    const std::vector<float> block = NextBlock();
    if (block.empty()) break;
    const auto size = static_cast<ALsizei>(block.size() * sizeof(float));
    alBufferData(spare_.back(), format, block.data(), size, decoder_.Rate());
    alSourceQueueBuffers(source_, 1, &spare_.back());
    spare_.pop_back();
  }
  if (state != AL_PLAYING && spare_.size() < kBuffers) alSourcePlay(source_);
}

void Channel::Mute() { alSourcef(source_, AL_GAIN, 0); }

std::vector<float> Channel::NextBlock() {
  std::vector<float> block = decoder_.Read(kBlockFrames, channels_);
  if (!block.empty() || !loop_) return block;
  decoder_.Seek(0);
  return decoder_.Read(kBlockFrames, channels_);
}

}  // namespace kessfall
