// What each kit does to the player, and says about it.
#pragma once

namespace kessfall {

void ApplyKit();
void ApplyFineKit();
/// The blue kit and the very fine one are gambles.
void ApplyBlueKit();
void ApplyVeryFineKit();

}  // namespace kessfall
