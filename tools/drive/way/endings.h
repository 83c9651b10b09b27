#pragma once

#include "drive/way/pilot.h"

namespace kessfall::drive {

inline constexpr int kEndingCount = 5;

/// Plays the running game to its end, aiming for ending `number`, and gives the one that it reached: whether ending 4
/// lies in wait is a draw, and without it gate B gives ending 3. Throws if this facility lacks what that ending needs.
int PlayToEnding(Driver& driver, Pilot& pilot, int number);

}  // namespace kessfall::drive
