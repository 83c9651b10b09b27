#pragma once

#include "platform/core/math.h"

namespace kessfall {

/// The forest's mist, which its way in gives the fog and the camera's background.
inline constexpr Color kForestFog = Color::Bytes(0, 40, 50);

// What a wooden door's `key` means.
inline constexpr int kForestEntrance = 1;
inline constexpr int kForestFirstExit = 2;
inline constexpr int kForestSecondExit = 3;

/// The wooden doors never swing: they put the player on their other side, which is far away.
/// `which` is 1 for the way into the forest, and 2 or 3 for the ways out.
void UseForestDoor(int which);
/// After a restore: brings back the forest's fog and sounds if the player stands in it.
void ResumeInForest();

}  // namespace kessfall
