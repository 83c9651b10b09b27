// What scenes are staged with.
#pragma once

#include <vector>

#include "platform/scene/game_object.h"

namespace kessfall {

class LevelObject;
class ZRN106AI;

/// The lights stutter for two seconds, wherever the player is. It hides an actor's coming or going.
void FlickerLights();
/// One frame of a straight move, never past `goal`. Gives the distance that is left.
float Approach(GameObject& body, const GameObject& goal, float speed);

/// The `EventState` of every other room of the same kind, switched on or not.
std::vector<int> ProgressOfOtherCopies(const LevelObject& room);
/// 106, if a scene may use it: null while it is out, captured or switched off.
Ref<ZRN106AI> FindWaiting106();

}  // namespace kessfall
