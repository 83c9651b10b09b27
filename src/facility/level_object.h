#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace kessfall {

struct SaveableLevelObject;

/// The identity of an object that a save carries: a room, an item, a creature or the player.
class LevelObject : public Behaviour {
 public:
  std::string ObjectID;  ///< The template to make it from again.
  /// A room's place, or for other objects whatever text they need to keep, like a cup's drink.
  std::string RoomID;
  int EventState = 0;     ///< How far the room's event has come; 0 before it starts.
  Ref<GameObject> Event;  ///< The room's event, which starts when this object is switched on.
  bool room = false;
  bool found = false;  ///< The player has been in the room.

  /// Whether the room gets floor decals, and how far from its middle.
  bool spawnSprites = false;
  int maxSpawnX = 0;
  int maxSpawnZ = 0;

  void ActivateEvent() { Event->SetActive(true); }
  SaveableLevelObject GetSaveObject();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void AssignID();
};

}  // namespace kessfall
