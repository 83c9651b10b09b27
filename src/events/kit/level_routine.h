#pragma once

#include "facility/level_hub.h"

namespace kessfall {

/// Runs an event's routine to its end even if the player leaves and the room is switched off. It still ends with the
/// component whose method it is.
inline void StartLevelRoutine(Routine routine) { RoomTemplates::instance->StartRoutine(std::move(routine)); }

}  // namespace kessfall
