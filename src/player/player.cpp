/*
 * Finds the player through Health::instance and looks up its components afresh on each call, so no
 * reference is kept here that could outlive the player. Sounds given by path or pattern are
 * resolved to a clip first and end in the one overload that plays it.
 */
#include "player/player.h"

#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "player/first_person_controller.h"
#include "player/health.h"
#include "player/view/motion_blur.h"
#include "shell/sound/sound_container.h"

namespace kessfall {

GameObject& PlayerObject() { return Health::instance->Owner(); }

CharacterController& PlayerBody() { return *PlayerObject().GetComponent<CharacterController>(); }

void SetPlayerMobile(bool mobile) {
  PlayerBody().SetEnabled(mobile);
  PlayerObject().GetComponent<FirstPersonController>()->SetEnabled(mobile);
}

void PlayAtPlayer(std::string_view path) { PlayAtPlayer(SoundContainer::GetClip(path)); }

void PlayAnyAtPlayer(std::string_view pattern, int first, int last) {
  // The upper end of the integer range is left out, hence the + 1: 1 to 3 draws from 1, 2 and 3.
  PlayAtPlayer(SoundContainer::GetClip(pattern, Random::Range(first, last + 1)));
}

void PlayAtPlayer(Asset<AudioClip> clip) { PlayerObject().GetComponent<AudioSource>()->PlayOneShot(std::move(clip)); }

MotionBlur& PlayerBlur() { return *PlayerObject().GetComponentInChildren<MotionBlur>(); }

void HoldBlur(float amount) {
  Health::instance->noBlurChange = true;
  PlayerBlur().blurAmount = amount;
}

bool HasMoveInput() { return Input::GetAxis(Axis::kHorizontal) != 0 || Input::GetAxis(Axis::kVertical) != 0; }

}  // namespace kessfall
