/*
 * Plays one footstep sound per call to Play, chosen by the texture of the floor below and by
 * whether the player runs. The clips are loaded once in Start, which has to come before the first
 * step.
 */
#include "player/footsteps.h"

#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/scene/scene.h"
#include "player/sprint_meter.h"
#include "shell/sound/sound_container.h"

namespace kessfall {

KESSFALL_COMPONENT(FootSteps);

void FootSteps::Describe(Fields& fields) { fields.State("type", type); }

void FootSteps::Start() {
  defaultStep = SoundContainer::GetClips("SFX/Step/Step{0}.ogg", 1, 8);
  metal = SoundContainer::GetClips("SFX/Step/StepMetal{0}.ogg", 1, 8);
  forest = SoundContainer::GetClips("SFX/Step/StepForest{0}.ogg", 1, 3);
  PD = SoundContainer::GetClips("SFX/Step/StepPD{0}.ogg", 1, 3);
  defaultRunStep = SoundContainer::GetClips("SFX/Step/Run{0}.ogg", 1, 8);
  runMetal = SoundContainer::GetClips("SFX/Step/RunMetal{0}.ogg", 1, 8);
  audio = GetComponent<AudioSource>();
}

void FootSteps::Play() {
  const auto floor = Physics::Raycast(Position(), -kUp);
  const Asset<Material> material = floor ? Content::Find<Material>(floor->MaterialName()) : nullptr;
  // When nothing is hit, or the material or its texture is missing, the last known floor still
  // counts.
  if (material && material->texture) type = material->texture.Name();
  audio->PlayOneShot(Random::Cosmetic().Pick(ClipsForFloor()));
}

// The first match wins, so a name with "metal" in it is metal even if it begins with "f1". Running
// has its own clips on metal and on the default floor only. A sprint meter has to exist, though it
// may be inactive.
const FootSteps::Clips& FootSteps::ClipsForFloor() const {
  const bool running = FindComponent<Stamina>(Inactive::kInclude)->run;
  if (Contains(type, "metal")) return running ? runMetal : metal;
  if (Contains(type, "pdfloor") || Contains(type, "rockmoss")) return PD;
  // These count only at the start of the name.
  for (const char* prefix : {"f1", "f2", "f3", "f4"}) {
    if (type.starts_with(prefix)) return forest;
  }
  return running ? defaultRunStep : defaultStep;
}

}  // namespace kessfall
