// Small effects that scenes are staged with.
#pragma once

#include "platform/scene/game_object.h"

namespace kessfall {

/// The lights stutter for two seconds, wherever the player is. It hides an actor's coming or going.
void FlickerLights();
/// One frame of a straight move, never past `goal`. Gives the distance that is left.
float Approach(GameObject& body, const GameObject& goal, float speed);

}  // namespace kessfall
