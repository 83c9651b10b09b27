/*
 * Runs the playbacks of one source: at most one of its own clip and any number of one-shots, all
 * in one list. `Begin` is where playbacks are added, and it enlists the source with `Audio`. From
 * then on `Audio` calls `Advance`, which moves time and drops what has finished, and `AddVoices`,
 * which describes what can be heard. Time moves only through these calls, not through the sound
 * device.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/content/content.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

// Pitch is raised to this in both `Advance` and `AddVoices`, so time always moves forward and
// matches the voice, even at a pitch of 0 or below.
constexpr float kLowestPitch = 0.01f;
constexpr float kInaudible = 0.001f;

}  // namespace

KESSFALL_COMPONENT(AudioSource);

void AudioSource::SetClip(Asset<AudioClip> clip) {
  if (clip == clip_) return;
  StopClip();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  const auto playback = std::ranges::find(playbacks_, false, &Playback::isOneShot);
  // Only a paused clip goes on from where it was; one that is already sounding restarts.
  if (playback != playbacks_.end() && playback->paused) {
    playback->paused = false;
  } else {
    Play(clip_);
  }
}

void AudioSource::Play(Asset<AudioClip> clip) {
  StopClip();
  clip_ = std::move(clip);
  Begin(clip_, 1, false);
}

void AudioSource::PlayOneShot(Asset<AudioClip> clip, float volumeScale) { Begin(std::move(clip), volumeScale, true); }

void AudioSource::Stop() { playbacks_.clear(); }

void AudioSource::Pause() {
  for (Playback& playback : playbacks_) playback.paused = true;
}

void AudioSource::UnPause() {
  for (Playback& playback : playbacks_) playback.paused = false;
}

// An empty list satisfies `all_of`, so a source with no playbacks is not playing.
bool AudioSource::IsPlaying() const { return !std::ranges::all_of(playbacks_, &Playback::paused); }

float AudioSource::PlaybackTime() const {
  const auto playback = std::ranges::find(playbacks_, false, &Playback::isOneShot);
  return playback == playbacks_.end() ? 0 : static_cast<float>(playback->time);
}

void AudioSource::SetPlaybackTime(float seconds) {
  const auto playback = std::ranges::find(playbacks_, false, &Playback::isOneShot);
  if (playback == playbacks_.end()) return;
  playback->time = std::clamp<double>(seconds, 0, playback->clip->length);
  // After a jump the playback takes a new id, so it no longer counts as the voice heard at the old
  // place.
  playback->id = Audio::Live().Enlist(*this);
}

void AudioSource::Describe(Fields& fields) {
  fields.Optional("clip", clip_);
  fields.Optional("loop", loop);
  fields.Optional("playOnEnable", playOnEnable);
  fields.Optional("volume", volume);
  fields.Optional("pitch", pitch);
  fields.Optional("positional", positional);
  fields.Optional("minDistance", minDistance);
  fields.Optional("maxDistance", maxDistance);
  fields.State("isPlaying", IsPlaying());
  fields.State("time", PlaybackTime());
  std::vector<Asset<AudioClip>> oneShots;
  for (const Playback& playback : playbacks_) {
    if (playback.isOneShot) oneShots.push_back(playback.clip);
  }
  fields.State("oneShots", oneShots);
  // The cast picks the overload of `Play` without parameters.
  fields.Action("Play", this, static_cast<void (AudioSource::*)()>(&AudioSource::Play));
  fields.Action("Stop", this, &AudioSource::Stop);
}

void AudioSource::Validate() const {
  // `AddVoices` relies on both conditions: it divides by a distance of at least `minDistance`, and
  // by the difference between the two limits.
  if (minDistance <= 0 || maxDistance <= minDistance) {
    throw std::runtime_error("minDistance must lie between 0 and maxDistance");
  }
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Begin(Asset<AudioClip> clip, float volumeScale, bool isOneShot) {
  // Asking for the length loads the clip now, so that a fault in its file is the caller's and not the frame's.
  if (!IsRunning() || LengthOf(clip) == 0) return;
  playbacks_.push_back({Audio::Live().Enlist(*this), std::move(clip), volumeScale, isOneShot});
}

void AudioSource::StopClip() {
  std::erase_if(playbacks_, [](const Playback& playback) { return !playback.isOneShot; });
}

void AudioSource::Advance(double seconds) {
  for (Playback& playback : playbacks_) {
    if (!playback.paused) playback.time += seconds * std::max(pitch, kLowestPitch);
    // Keeps what ran past the end: a clip of 10 seconds at 10.3 goes on from 0.3.
    if (Loops(playback)) playback.time = std::fmod(playback.time, playback.clip->length);
  }
  std::erase_if(playbacks_, [this](const Playback& playback) {
    return !Loops(playback) && playback.time + Time::kTolerance >= playback.clip->length;
  });
}

void AudioSource::AddVoices(const Transform* listener, std::vector<Voice>& voices) const {
  Voice voice{.pitch = std::max(pitch, kLowestPitch)};
  float gain = Clamp01(volume);
  if (positional) {
    if (!listener) return;
    voice.offset = listener->InverseTransformDirection(Position() - listener->Position());
    // Anything nearer than `minDistance` counts as being at it, which gives full gain and a
    // remoteness of 0.
    const float distance = std::max(glm::length(*voice.offset), minDistance);
    // With limits 3 and 30, a sound 12 away has remoteness 9/27, and its gain is sqrt(3/12) * 2/3,
    // a third of the volume.
    voice.remoteness = distance < maxDistance ? (distance - minDistance) / (maxDistance - minDistance) : 1;
    // Corridors carry sound, so it falls more slowly than in the open; the second factor brings it to nothing.
    gain *= std::sqrt(minDistance / distance) * (1 - voice.remoteness);
  }
  // One `voice` is reused: pitch and place hold for the whole source, while the fields set in the
  // loop are replaced for each playback.
  for (const Playback& playback : playbacks_) {
    voice.gain = gain * playback.volume;
    // The negated comparison drops a NaN gain as well.
    if (playback.paused || !(voice.gain > kInaudible)) continue;
    voice.id = playback.id;
    voice.clip = playback.clip;
    voice.time = playback.time;
    voice.loop = Loops(playback);
    voices.push_back(voice);
  }
}

}  // namespace kessfall
