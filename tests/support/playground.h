#pragma once

#include <string_view>

#include "platform/scene/scene.h"

namespace kessfall {

/// Fills the scene with the least that the player needs: a level hub, the HUD, and three bare rooms along +z, the
/// first around the origin. The player stands in the middle of that one, facing +z.
Ref<GameObject> SetUpPlayground();

/// A copy of one of the game's templates.
Ref<GameObject> Place(std::string_view name, const Vec3& position, float yaw = 0);

}  // namespace kessfall
