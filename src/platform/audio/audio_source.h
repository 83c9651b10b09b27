#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mix.h"
#include "platform/scene/component.h"

namespace kessfall {

/// Plays its clip, and any number of one-shots over it. It follows the engine's real time, so it goes on at time
/// scale 0 and behaves the same with no sound device. It is silent, and can't be started, while it is not running.
class AudioSource : public Component {
 public:
  bool loop = false;
  bool playOnEnable = false;
  float volume = 1;
  float pitch = 1;
  /// Heard from the object's place, with the reverb; otherwise flat, like music.
  bool positional = true;
  float minDistance = 3;   ///< At full volume within this distance.
  float maxDistance = 30;  ///< Silent beyond this one.

  const Asset<AudioClip>& Clip() const { return clip_; }
  /// Changing to another clip stops the one before.
  void SetClip(Asset<AudioClip> clip);

  /// Starts the clip again from the beginning, or goes on with it after `Pause`.
  void Play();
  /// Sets the clip and starts it from the beginning.
  void Play(Asset<AudioClip> clip);
  /// Plays `clip` once, beside whatever else is playing. No clip, no sound.
  void PlayOneShot(Asset<AudioClip> clip, float volumeScale = 1);
  // These three hold for the one-shots too.
  void Stop();
  void Pause();
  void UnPause();

  /// Whether the clip or a one-shot is sounding; false while paused.
  bool IsPlaying() const;
  /// Seconds into the clip; 0 when it has stopped.
  float PlaybackTime() const;
  /// Moves within the clip, if that has been started.
  void SetPlaybackTime(float seconds);

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  friend class Audio;

  struct Playback {
    uint64_t id;
    Asset<AudioClip> clip;
    float volume;
    bool isOneShot;
    bool paused = false;
    double time = 0;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void Begin(Asset<AudioClip> clip, float volumeScale, bool isOneShot);
  void StopClip();
  bool Loops(const Playback& playback) const { return loop && !playback.isOneShot; }
  void Advance(double seconds);
  void AddVoices(const Transform* listener, std::vector<Voice>& voices) const;

  Asset<AudioClip> clip_;
  std::vector<Playback> playbacks_;
};

}  // namespace kessfall
