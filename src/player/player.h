// Short ways to the player, for everything that acts on them.
#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/physics/character_controller.h"

namespace kessfall {

/// The player's root. Throws `NullReference` while there is no player.
GameObject& PlayerObject();
CharacterController& PlayerBody();
/// Switches both the player's body and their control of it.
void SetPlayerMobile(bool mobile);
/// Plays a sound once, as if in the player's head.
void PlayAtPlayer(std::string_view path);
/// Whether the stick or a movement key is held.
bool HasMoveInput();

}  // namespace kessfall
