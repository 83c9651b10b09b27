#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// The player's footsteps, which sound like the floor they fall on.
class FootSteps : public Behaviour {
 public:
  using Clips = std::vector<Asset<AudioClip>>;

  void Play();
  /// For the floor of the last step, and the player's pace.
  const Clips& ClipsForFloor() const;

  void Describe(Fields& fields) override;

 private:
  void Start() override;

  Clips defaultStep, metal, forest, PD, defaultRunStep, runMetal;
  Ref<AudioSource> audio;
  std::string type;  ///< The name of the last floor's texture.
};

}  // namespace kessfall
