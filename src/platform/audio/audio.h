#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording.h"
#include "platform/core/service.h"

namespace kessfall {

class Recorder;
class Speakers;

/// Keeps the sources' time, and tells the sound device, if there is one, what is to be heard.
class Audio : public Service<Audio> {
 public:
  Audio();
  ~Audio();

  /// From 0 to 1, over everything.
  static float MasterVolume() { return Live().volume_; }
  static void SetMasterVolume(float volume) { Live().volume_ = Clamp01(volume); }
  static void SetReverb(Reverb reverb) { Live().reverb_ = reverb; }

  /// Plays through the default sound device from now on. If there is none, it logs that and stays silent.
  static void OpenDevice();
  /// Mixes into memory from now on, in step with the engine's clock and in place of any device.
  static void StartRecording();
  /// What has been mixed since the recording started or this was last called.
  static Recording TakeRecording();
  static void StopRecording();

  void BeginFrame(double realSeconds);
  void EndFrame();

 private:
  friend class AudioListener;
  friend class AudioSource;

  /// Notes that `source` has something to play, and gives a new voice id.
  uint64_t Enlist(AudioSource& source);
  struct Mix CurrentMix() const;  // A function of the skeleton has the same name.

  float volume_ = 1;
  Reverb reverb_ = Reverb::kNone;
  uint64_t lastVoiceId_ = 0;
  std::map<uint64_t, Ref<AudioSource>> sounding_;  ///< In scene order.
  std::vector<const AudioListener*> listeners_;
  std::unique_ptr<Speakers> speakers_;
  std::unique_ptr<Recorder> recorder_;
};

}  // namespace kessfall
