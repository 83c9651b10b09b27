#pragma once

#include <string>
#include <vector>

#include "bake/rooms/room_views.h"
#include "drive/driver.h"
#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

namespace kessfall {
class Camera;
}

namespace kessfall::drive {

/// A room alone in an empty scene, with its doors hung; a tile of the maintenance tunnels in a maze. No frame runs
/// while it stands, so its behaviours never start and need no level around them.
Ref<GameObject> StageRoom(const std::string& room, Driver& driver);

/// Points a new camera below `parent` as the view asks.
Camera& AimCamera(GameObject& parent, const bake::RoomViews::View& view);

/// Switches on, or off again, the objects of `room` that the view wakes. It fails on a name that the room lacks.
void Wake(GameObject& room, const bake::RoomViews::View& view, bool awake);

/// The room's doorways and way points that can't be walked to from its first doorway.
std::vector<std::string> Unreachable(const GameObject& room);

/// Whether the staged place has a sky of its own rather than a ceiling.
bool IsOutdoors();

}  // namespace kessfall::drive
