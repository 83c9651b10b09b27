#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "creatures/way_point.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"

// What creatures and soldiers have in common: seeing, turning, finding their way, and killing.
namespace kessfall {

class Animator;
class DoorScript;

/// Null while there is no player.
Ref<GameObject> FindPlayer();
/// To the player's root, which is half their height above the floor. Infinite while there is no player.
float DistanceToPlayer(const Vec3& from);

/// What a ray from `eye` towards `point`, and on past it, meets first that is no part of the viewer.
std::optional<RaycastHit> FirstHit(const GameObject& viewer, const Vec3& eye, const Vec3& point);

enum class Sight {
  kNothing,  ///< The ray met nothing at all.
  kClear,
  kBlocked,
};

/// Clear if the `FirstHit` has the tag.
Sight LookFor(const GameObject& viewer, const Vec3& eye, const Vec3& point, std::string_view tag);
Sight LookForPlayer(const GameObject& viewer, const Vec3& eye);
/// Whether there is a line to the player's body, or else to the top of their head.
bool HasLineToPlayer(const GameObject& viewer, const Vec3& eye);

/// One frame of an easing turn about the vertical; `rate` is the share of the way that it makes in a second.
void TurnTowards(GameObject& body, const Vec3& direction, float rate);
/// Fades to the clip of a gait, at the playback speed at which its feet hold the ground.
void KeepStep(Animator& animator, std::string_view gait, float groundSpeed, float fadeSeconds = 0.25f);

/// The doors that are switched on and less than `reach` away.
std::vector<Ref<DoorScript>> DoorsNear(const Vec3& position, float reach);
/// Switches the door's behaviour and animator on, as it needs before a creature opens it.
void WakeDoor(DoorScript& door);

// These search the rooms that are switched off, too.
/// Of those that `accepts` lets through; null if there is none.
Ref<NTFWayPoint> NearestWayPoint(const Vec3& position, const std::function<bool(const NTFWayPoint&)>& accepts = {});
/// Those more than `nearest` and less than `farthest` away.
std::vector<Ref<NTFWayPoint>> WayPointsBetween(const Vec3& position, float nearest, float farthest);

enum class Blood { kSpilt, kNone };
/// Does nothing to a player who is dead already.
void KillPlayer(std::string_view deathKey, Blood blood = Blood::kSpilt);

}  // namespace kessfall
