/*
 * Names an object after its template, gives a room an id made from its place, and packs both with
 * its pose and event state into a save record. The ids are normally assigned in Start, and
 * otherwise when the record is first asked for.
 */
#include "facility/level_object.h"

#include "facility/room.h"
#include "facility/room_trigger.h"
#include "persistence/records.h"
#include "platform/core/strings.h"

namespace kessfall {

KESSFALL_COMPONENT(LevelObject);

void LevelObject::Describe(Fields& fields) {
  fields.State("ObjectID", ObjectID);
  fields.Optional("RoomID", RoomID);
  fields.State("EventState", EventState);
  fields.Optional("Event", Event);
  fields.Optional("room", room);
  fields.State("found", found);
  fields.Optional("spawnSprites", spawnSprites);
  fields.Optional("maxSpawnX", maxSpawnX);
  fields.Optional("maxSpawnZ", maxSpawnZ);
}

void LevelObject::Start() {
  // Hands the room's trigger box a way back to this object. Objects that aren't rooms skip the
  // search.
  if (const auto trigger = room ? GetComponentInChildren<AmbienceRoom>() : nullptr) trigger->lo = this;
  AssignID();
}

SaveableLevelObject LevelObject::GetSaveObject() {
  // What has never been switched on hasn't started.
  if (ObjectID.empty()) AssignID();
  const Vec3 position = Position();
  const Quat rotation = Owner().Rotation();
  const Ref<Rooms> shaped = GetComponent<Rooms>();
  return {.id = ObjectID,
          .RoomID = RoomID,
          .EventActivated = Event && Event->IsActiveSelf(),
          .roomEntered = found,
          .EventState = EventState,
          .posX = position.x,
          .posY = position.y,
          .posZ = position.z,
          .rotX = rotation.x,
          .rotY = rotation.y,
          .rotZ = rotation.z,
          .rotW = rotation.w,
          .roomShape = shaped ? shaped->Shape : kNoShape};
}

void LevelObject::AssignID() {
  // A copy called "Cup(Clone)" gets the id and the name "Cup". Running this again changes nothing.
  ObjectID = Replaced(Name(), "(Clone)", "");
  Owner().SetName(ObjectID);
  // A RoomID that is already there is kept, and for other objects the field is free text that must
  // not be overwritten.
  if (!room || !RoomID.empty()) return;
  const Vec3 position = Position();
  // A room "Hall" at (41, 0, 82) becomes "Hall_41082".
  RoomID = fmt::format("{}_{}{}{}", ObjectID, RoundToInt(position.x), RoundToInt(position.y), RoundToInt(position.z));
}

}  // namespace kessfall
