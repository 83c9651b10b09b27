// The rooms, items, creatures and player of a save.
//
// A room's record is followed by those of the objects that are still in it; then come the player, and whatever else is
// in no room. A room that is made anew keeps those of its template's objects that have such a record, and drops the
// rest. So nothing is doubled, what was taken stays away, and what is kept still has its links and its room's values.
#pragma once

#include <vector>

#include "persistence/records.h"
#include "platform/core/math.h"

namespace kessfall {

std::vector<SaveableLevelObject> RecordLevelObjects();
/// A record that can't be restored is reported, and passed over.
void RestoreLevelObjects(const LevelSaveable& save);

Vec3 PositionOf(const SaveableLevelObject& record);
Quat RotationOf(const SaveableLevelObject& record);
bool IsPlayer(const SaveableLevelObject& record);

}  // namespace kessfall
