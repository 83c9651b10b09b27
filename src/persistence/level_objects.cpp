/*
 * Turns the level's objects into an ordered list of records, and such a list back into objects.
 * `RestoreLevelObjects` feeds the records one by one to a `Restoration`, which remembers the room
 * being read and which of its template's objects no record has claimed yet. A record either claims
 * one of those or makes a new object, and is then applied to it. The outcome therefore depends on
 * the order that `PlaceInFile` sets: a room first, its objects next, the player and the loose
 * objects last.
 */
#include "persistence/level_objects.h"

#include <algorithm>

#include "facility/generation/map_generator.h"
#include "facility/level_object.h"
#include "facility/registry.h"
#include "facility/room.h"
#include "facility/room_trigger.h"
#include "facility/spawner.h"
#include "facility/tags.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/scene/scene.h"
#include "player/health.h"
#include "player/inventory/world_item.h"

namespace kessfall {
namespace {

/// Sorts into the order of the file.
auto PlaceInFile(const Ref<LevelObject>& object) {
  enum Group { kInRoom, kPlayer, kLoose };
  const Ref<Rooms> room = object->GetComponentInParent<Rooms>();
  const Group group = object->HasTag(tags::kPlayer) ? kPlayer : room ? kInRoom : kLoose;
  // False sorts before true, so an object with `room` set leads those that share its serial. For
  // serial 3 it gives (0, 3, false) and an item without it (0, 3, true), ahead of the player's 1
  // and the loose objects' 2.
  return std::tuple(group, group == kInRoom ? room->Serial() : 0, !object->room);
}

std::string IdOf(std::string_view name) { return Replaced(name, " ", ""); }

void Apply(const SaveableLevelObject& record, LevelObject& object) {
  object.RoomID = record.RoomID;
  object.EventState = record.EventState;
  object.found = record.roomEntered;
  if (const auto room = object.GetComponent<Rooms>(); room && record.roomShape >= ROOM1 && record.roomShape <= ROOM4) {
    room->Shape = record.roomShape;
  }
  if (const auto trigger = object.GetComponentInChildren<AmbienceRoom>()) trigger->entered = record.roomEntered;
  // Last, so that the event starts with the restored id and state in place.
  if (record.EventActivated && object.Event) object.ActivateEvent();
}

class Restoration {
 public:
  explicit Restoration(int seed) : seed_(seed) {}
  // When the list ends inside a room, no later record closes that room, so its leftovers are
  // dropped here.
  ~Restoration() { LeaveRoom(); }

  void Restore(const SaveableLevelObject& record) {
    const Ref<LevelObject> kept = Claim(record);
    Apply(record, kept ? *kept : Create(record));
  }

 private:
  /// The room's own object of that id, put where it was saved; of several, the nearest. Null if it has none left.
  Ref<LevelObject> Claim(const SaveableLevelObject& record) {
    const auto distance = [&](const Ref<LevelObject>& object) {
      return object->Name() == record.id ? Distance(object->Position(), PositionOf(record)) : kInfinity;
    };
    const auto nearest = std::ranges::min_element(unclaimed_, {}, distance);
    // When no name matches, the minimum is an object at infinite distance, which must not be
    // claimed.
    if (nearest == unclaimed_.end() || distance(*nearest) == kInfinity) return nullptr;
    const Ref<LevelObject> object = *nearest;
    unclaimed_.erase(nearest);
    object->Owner().SetPosition(PositionOf(record));
    object->Owner().SetRotation(RotationOf(record));
    return object;
  }

  LevelObject& Create(const SaveableLevelObject& record) {
    const Asset<Template> source = ResourcesManager::instance->GetObject(IdOf(record.id));
    if (!source) throw std::runtime_error("there is no such template");
    const bool isRoom = source->Peek<Rooms>();
    // Before the parent is chosen, so that a room or the player goes under the common parent, and
    // later loose records can't claim the old room's objects.
    if (isRoom || IsPlayer(record)) LeaveRoom();

    const Ref<GameObject> parent = room_ ? room_ : FindWithTag(tags::kObjects);
    const Ref<GameObject> object = Instantiate(source, PositionOf(record), RotationOf(record), parent);
    object->SetActive(true);
    if (isRoom) EnterRoom(*object);
    // It may have been dropped where the player still stands.
    if (const auto item = object->GetComponent<ItemScript>(); item && Health::instance) item->LetPlayerThrough();
    return *object->GetComponent<LevelObject>();
  }

  void EnterRoom(GameObject& room) {
    room_ = room;
    // First, since items lie there too.
    RebuildTunnels(room, seed_);
    unclaimed_ = room.GetComponentsInChildren<LevelObject>(Inactive::kInclude);
    // The room's own object is not up for claiming; left in the list, it would be destroyed with
    // the leftovers.
    std::erase(unclaimed_, room.GetComponent<LevelObject>());
  }

  void LeaveRoom() {
    for (const Ref<LevelObject>& gone : std::exchange(unclaimed_, {})) {
      // At once, so that no look-up of the restore finds it.
      gone->Owner().SetActive(false);
      Destroy(gone->Owner());
    }
    room_ = nullptr;
  }

  int seed_;
  Ref<GameObject> room_;  ///< The one whose objects are being read.
  std::vector<Ref<LevelObject>> unclaimed_;
};

}  // namespace

std::vector<SaveableLevelObject> RecordLevelObjects() {
  std::vector<Ref<LevelObject>> objects = FindComponents<LevelObject>(Inactive::kInclude);
  std::ranges::stable_sort(objects, {}, PlaceInFile);
  std::vector<SaveableLevelObject> records;
  records.reserve(objects.size());
  for (const Ref<LevelObject>& object : objects) records.push_back(object->GetSaveObject());
  return records;
}

void RestoreLevelObjects(const LevelSaveable& save) {
  Restoration restoration(save.mapSeed);
  for (const SaveableLevelObject& record : save.ots_list) {
    try {
      restoration.Restore(record);
    } catch (const std::exception& failure) {
      Log::Error("Failed to spawn or register object: {}\n{}", IdOf(record.id), failure.what());
    }
  }
}

Vec3 PositionOf(const SaveableLevelObject& record) { return {record.posX, record.posY, record.posZ}; }

// The scalar part comes first.
Quat RotationOf(const SaveableLevelObject& record) { return {record.rotW, record.rotX, record.rotY, record.rotZ}; }

bool IsPlayer(const SaveableLevelObject& record) { return EqualIgnoringCase(IdOf(record.id), kPlayerId); }

}  // namespace kessfall
