#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// The player's footsteps, which sound like the floor they fall on.
class FootSteps : public Behaviour {
 public:
  void Play();

  void Describe(Fields& fields) override;

 private:
  using Clips = std::vector<Asset<AudioClip>>;

  void Start() override;
  const Clips& ClipsForFloor() const;

  Clips defaultStep, metal, forest, PD, defaultRunStep, runMetal;
  Ref<AudioSource> audio;
  std::string type;  ///< The name of the last floor's texture.
};

}  // namespace kessfall
