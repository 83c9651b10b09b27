#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// A track of the music player.
struct AmbienceClips {
  std::string name;      ///< What callers ask for.
  std::string fileName;  ///< The clip below "SFX/Music/".

  void Describe(Fields& fields);
};

/// The level's music player: one looping track at a time, which fades out before the next begins.
class Ambience : public Behaviour {
 public:
  std::vector<AmbienceClips> ambience;
  Ref<AudioSource> aud;

  /// Changes to the named track. While the 178 glasses are on, it is only remembered for afterwards.
  void WhatPlay(const std::string& name);
  /// Silence, until another track is asked for.
  void Stop();
  void ZRN178Start();
  void ZRN178Stop();

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void FadeTo(const std::string& name);
  void ChangeMusic();

  std::string play;     ///< The current track, or the one being faded to.
  std::string oldPlay;  ///< The track to go back to when the glasses come off.
  float fadeLeft_ = 0;
  bool zrn178 = false;  ///< The glasses are on.
};

/// Asks the level's music player for a track, if there still is one.
void PlayMusic(const std::string& name);

}  // namespace kessfall
