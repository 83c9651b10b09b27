/*
 * Keeps a set of named reasons and recomputes the fog after each change. A reason added twice
 * counts once, so one `Remove` ends it.
 */
#include "player/view/player_fog.h"

#include "platform/render/atmosphere.h"

namespace kessfall {

void PlayerFog::Add(const std::string& reason) {
  fogRemove.insert(reason);
  UpdateFog();
}

void PlayerFog::Remove(const std::string& reason) {
  fogRemove.erase(reason);
  UpdateFog();
}

void PlayerFog::Clear() {
  fogRemove.clear();
  UpdateFog();
}

void PlayerFog::UpdateFog() { Atmosphere::Current().fog = fogRemove.empty(); }

}  // namespace kessfall
