#include "player/player.h"

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "player/first_person_controller.h"
#include "player/health.h"
#include "shell/sound_container.h"

namespace kessfall {

GameObject& PlayerObject() { return Health::instance->Owner(); }

CharacterController& PlayerBody() { return *PlayerObject().GetComponent<CharacterController>(); }

void SetPlayerMobile(bool mobile) {
  PlayerBody().SetEnabled(mobile);
  PlayerObject().GetComponent<FirstPersonController>()->SetEnabled(mobile);
}

void PlayAtPlayer(std::string_view path) {
  PlayerObject().GetComponent<AudioSource>()->PlayOneShot(SoundContainer::GetClip(path));
}

bool HasMoveInput() { return Input::GetAxis(Axis::kHorizontal) != 0 || Input::GetAxis(Axis::kVertical) != 0; }

}  // namespace kessfall
