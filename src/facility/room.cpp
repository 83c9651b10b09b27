/*
 * Keeps a room's angle in step with its rotation, checks its template and scatters floor decals.
 * Turn sets angle and rotation together, while Start reads the angle back from the object, so a
 * room rotated by other means has one too. If the room's LevelObject asks for decals, Start also
 * schedules spawnSprite, which relies on that angle and on RoomTemplates::instance.
 */
#include "facility/room.h"

#include "facility/level_hub.h"
#include "facility/level_object.h"
#include "facility/room_trigger.h"
#include "facility/tags.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

constexpr float kDecalDelay = 10;
constexpr float kDecalHeight = 0.05f;

/// Takes back the degree that rounding may have cost.
int SnappedAngle(float yaw) {
  const int whole = static_cast<int>(yaw);
  for (const int rightAngle : {0, 90, 180, 270}) {
    // The cast cuts 89.99 to 89, which is one away from 90 and so returns 90; a 45 comes back
    // unchanged.
    if (std::abs(whole - rightAngle) == 1) return rightAngle;
  }
  return whole;
}

float DrawDecalScale(std::string_view picture) {
  // The test is for a part of the name, so a picture called decal10 gets the random scale as well.
  return Contains(picture, "decal1") || Contains(picture, "decal2") ? Random::Range(0.6f, 1.0f) : 0.3f;
}

}  // namespace

KESSFALL_COMPONENT(Rooms);

void Rooms::Describe(Fields& fields) {
  fields.Required("roomName", roomName);
  fields.Optional("zone", zone);
  fields.Required("Shape", Shape);
  fields.Optional("Commonness", Commonness);
  fields.Optional("spawnOnce", spawnOnce);
  fields.Optional("DisableOverlapCheck", DisableOverlapCheck);
  fields.Optional("fullDisableOverlapCheck", fullDisableOverlapCheck);
  fields.State("x", x);
  fields.State("y", y);
  fields.State("z", z);
  fields.State("angle", angle);
}

void Rooms::Validate() const {
  if (Shape < ROOM1 || Shape > ROOM4) throw std::runtime_error("a room's shape is 1 to 5");
  if (roomName != Name()) throw std::runtime_error("a room must be named like its template");
  if (!GetComponentInChildren<AmbienceRoom>()) throw std::runtime_error("a room needs a trigger");
}

void Rooms::Turn(int degrees) {
  angle = degrees;
  Owner().SetRotation(Yaw(static_cast<float>(degrees)));
}

void Rooms::Start() {
  angle = SnappedAngle(Owner().LocalEulerAngles().y);
  const auto identity = GetComponent<LevelObject>();
  if (identity && identity->spawnSprites) Invoke(&Rooms::spawnSprite, kDecalDelay);
}

void Rooms::spawnSprite() {
  const auto identity = GetComponent<LevelObject>();
  Cell reach(identity->maxSpawnX, identity->maxSpawnZ);
  // Offsets are added along world axes, so a quarter turn exchanges the two limits: 270 % 180 is
  // 90 and swaps them, 180 % 180 is 0 and does not.
  if (Shape == ROOM2 && angle % 180 == 90) std::swap(reach.x, reach.y);

  std::vector<Asset<Template>> decals(Random::Range(1, 3));
  // All templates are picked before the first offset is drawn; joining the two loops would use the
  // random numbers in another order.
  for (Asset<Template>& decal : decals) decal = Random::Pick(RoomTemplates::instance->roomSprites);
  for (const Asset<Template>& source : decals) {
    const Vec3 offset{Random::Range(-reach.x, reach.x), kDecalHeight, Random::Range(-reach.y, reach.y)};
    const Ref<GameObject> decal = Instantiate(source, Position() + offset, {}, Owner());
    decal->SetTag(tags::kFloorDecal);
    decal->SetLocalScale(Vec3(DrawDecalScale(source.Name())));
  }
}

}  // namespace kessfall
