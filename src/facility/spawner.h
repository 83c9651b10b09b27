#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace kessfall {

inline constexpr std::string_view kPlayerId = "FPSController";

/// Puts the player and the first creatures on their markers in a new facility, and then removes itself.
class ZRN173Spawner : public Behaviour {
 public:
  Asset<Template> MTFs;             ///< The task force, as one group.
  Ref<GameObject> introSpawnPoint;  ///< The player's marker when the opening sequence is played.

  void Spawn();

  void Describe(Fields& fields) override;

 private:
  void SpawnPlayer();
  void SpawnCreatures() const;

  Ref<GameObject> playerSpawned;
};

/// Tells those that hold a link to the player or the statue, in a new facility or a restored one.
void IntroducePlayer(GameObject& player);

}  // namespace kessfall
