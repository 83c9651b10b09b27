// Doors as events move them: to a definite state, whatever their locks say.
#pragma once

#include <vector>

#include "devices/door.h"

namespace kessfall {

inline void SetDoorOpen(DoorScript& door, bool open) {
  if (door.opened != open) door.UseDoor(true, false);
}

inline void SetDoorsOpen(const std::vector<Ref<DoorScript>>& doors, bool open) {
  for (const Ref<DoorScript>& door : doors) SetDoorOpen(*door, open);
}

}  // namespace kessfall
