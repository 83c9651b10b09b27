// Whether a file that parses can also make a level. Each of these throws `nrbf::FormatError`, saying what is wrong.
#pragma once

#include "persistence/records.h"

namespace kessfall {

/// Its numbers are finite, its arrays have their lengths, and its objects have a pose.
void RequireSound(const LevelSaveable& level);
/// It is sound, and holds one player.
void RequirePlayable(const LevelSaveable& level);

}  // namespace kessfall
