#pragma once

namespace kessfall {

/// The wooden doors never swing: they put the player on their other side, which is far away.
/// `which` is 1 for the way into the forest, and 2 or 3 for the ways out.
void UseForestDoor(int which);

}  // namespace kessfall
