// Short ways to the player, for everything that acts on them.
#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/physics/character_controller.h"

namespace kessfall {

class MotionBlur;

/// The player's root. Throws `NullReference` while there is no player.
GameObject& PlayerObject();
CharacterController& PlayerBody();
/// Switches both the player's body and their control of it.
void SetPlayerMobile(bool mobile);
/// Plays a sound once, as if in the player's head.
void PlayAtPlayer(std::string_view path);
/// The same for a pattern's variant, drawn from `first` to `last`, both included.
void PlayAnyAtPlayer(std::string_view pattern, int first, int last);
void PlayAtPlayer(Asset<AudioClip> clip);
MotionBlur& PlayerBlur();
/// Blurs the view by this much, and keeps the player's wounds from changing that.
void HoldBlur(float amount);
/// Whether the stick or a movement key is held.
bool HasMoveInput();

}  // namespace kessfall
