// What a scene does when it takes the player's body out of their hands.
#pragma once

#include "platform/scene/game_object.h"

namespace kessfall {

/// One frame of a pull along the floor towards `goal`. It moves the player's body, so walls and door frames stop it,
/// and never overshoots. Gives the distance that is left.
float PullPlayer(const GameObject& goal, float speed);
/// The player can neither move nor save.
void HoldPlayer();
/// Gives back what `HoldPlayer` took, to a player who is still alive.
void ReleasePlayer();

}  // namespace kessfall
