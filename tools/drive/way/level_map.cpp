/*
 * Turns the level into a graph and finds the shortest way through it. The constructor puts places
 * beside doors, at way points and at the forest's ends, and joins them by door, elevator and
 * forest links. Walks within a room are sought only when a search gets to a place, and then kept.
 * Route searches by growing length and tests the links against the Means as it goes, so one map
 * serves while the Means change. The places that it is asked about stay in the map.
 */
#include "drive/way/level_map.h"

#include <algorithm>
#include <queue>

#include "creatures/way_point.h"
#include "devices/door.h"
#include "devices/elevator.h"
#include "facility/room_activation.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/scene.h"

namespace kessfall::drive {
namespace {

constexpr float kBeforeADoor = 1.4f;
/// A walk may end this far from its place, as it does at something on a desk.
constexpr float kArmsLength = 2;
/// What a ride and the forest are reckoned at, in units of walking.
constexpr float kRideLength = 40;
constexpr float kForestLength = 400;

bool Crosses(const Vec3& from, const Vec3& to, const DoorScript& door) {
  constexpr float kWidestHalf = 2.7f;
  constexpr float kSameFloor = 2;
  const Vec3 a = door.Owner().InverseTransformDirection(from - door.Position());
  const Vec3 b = door.Owner().InverseTransformDirection(to - door.Position());
  // Ends on the same side can't cross. It also keeps the division below from zero, since beyond
  // this line the two z differ.
  if ((a.z < 0) == (b.z < 0)) return false;
  // The point where the line meets the door's plane: z of -1 and 3 give -1 / -4 = 0.25, a quarter
  // of the way. Whether it lies within the door's width and on its floor decides the crossing.
  const Vec3 through = glm::mix(a, b, a.z / (a.z - b.z));
  return std::abs(through.x) < kWidestHalf && std::abs(through.y) < kSameFloor;
}

std::optional<float> WalkLength(const Vec3& from, const Vec3& to, const std::vector<Ref<DoorScript>>& doors) {
  const NavPath path = Navigation::FindPath(from, to, Navigation::Obstacles::kIgnore);
  if (path.status == PathStatus::kInvalid) return std::nullopt;
  if (path.status == PathStatus::kPartial && Distance(path.corners.back(), to) > kArmsLength) return std::nullopt;
  for (size_t i = 1; i < path.corners.size(); ++i) {
    // A path through a door is no walk, even if the door stands open: it has to go by the door's
    // own link, where the Means are asked. Doors that no longer exist are passed over.
    const auto isCrossed = [&](const auto& door) {
      return door && Crosses(path.corners[i - 1], path.corners[i], *door);
    };
    if (std::ranges::any_of(doors, isCrossed)) return std::nullopt;
  }
  return path.Length();
}

}  // namespace

LevelMap::LevelMap() {
  // The boxes come first, because each place added below looks up its room in them.
  for (const Ref<RoomSHOpt>& box : FindComponents<RoomSHOpt>(Inactive::kInclude)) {
    roomBoxes_.emplace_back(box->GetComponent<BoxCollider>()->WorldBounds(), box->originalObject.Get());
  }
  for (const Ref<DoorScript>& door : FindComponents<DoorScript>(Inactive::kInclude)) AddDoor(*door);
  // With these, a way round a door is found even where the shortest path goes through it.
  for (const auto& point : FindComponents<NTFWayPoint>(Inactive::kInclude)) PlaceAt(point->Position());
  AddElevators();
  AddForest();
}

const GameObject* LevelMap::RoomAt(const Vec3& position) const {
  const auto distanceTo = [&](const auto& room) {
    // Clamping gives the nearest point of the box, so the distance is 0 inside it, and a position
    // outside all boxes goes to the nearest room. There must be at least one box, as the minimum
    // of nothing is undefined.
    return Distance(position, glm::clamp(position, room.first.min, room.first.max));
  };
  return std::ranges::min(roomBoxes_, {}, distanceTo).second;
}

LevelMap::PlaceId LevelMap::PlaceAt(const Vec3& position) {
  const GameObject* room = RoomAt(position);
  std::vector<PlaceId>& known = areas_[room].places;
  // A position asked for again gets its old id, so repeated routes to one goal don't add places or
  // seek the same walks twice.
  const auto same = std::ranges::find(known, position, [this](PlaceId id) { return places_[id].position; });
  if (same != known.end()) return *same;
  places_.push_back({position, room});
  return known.emplace_back(places_.size() - 1);
}

LevelMap::PlaceId LevelMap::PlaceBeside(const DoorScript& door, float side) {
  return PlaceAt(door.Position() + door.Owner().Forward() * (side * kBeforeADoor));
}

void LevelMap::Join(PlaceId from, PlaceId to, Leg::Kind kind, DoorScript& door, float length) {
  places_[from].links.push_back({{kind, places_[to].position, door}, to, length});
}

void LevelMap::AddDoor(DoorScript& door) {
  const PlaceId front = PlaceBeside(door, -1);
  const PlaceId back = PlaceBeside(door, 1);
  // The rooms on both sides get the door, since a walk in either could run through it.
  for (const PlaceId side : {front, back}) areas_[places_[side].room].doors.emplace_back(door);
  // These doors still bar walks, but get no link straight through: AddElevators and AddForest make
  // the links that begin at them.
  if (door.elev || door.zrn860door) return;
  Join(front, back, Leg::Kind::kDoor, door, 2 * kBeforeADoor);
  Join(back, front, Leg::Kind::kDoor, door, 2 * kBeforeADoor);
}

void LevelMap::AddElevators() {
  for (const Ref<Elevator>& elevator : FindComponents<Elevator>(Inactive::kInclude)) {
    if (!elevator->door2) continue;
    const PlaceId first = PlaceBeside(*elevator->door1, -1);
    const PlaceId second = PlaceBeside(*elevator->door2, -1);
    // Each direction has the door at its own end to open, so the Means may allow a ride one way
    // and not the other.
    Join(first, second, Leg::Kind::kElevator, *elevator->door1, kRideLength);
    Join(second, first, Leg::Kind::kElevator, *elevator->door2, kRideLength);
  }
}

void LevelMap::AddForest() {
  const Ref<GameObject> first = FindObject("ZRN860Exit1", Inactive::kInclude);
  const Ref<GameObject> second = FindObject("ZRN860Exit2", Inactive::kInclude);
  if (!first || !second) return;
  const auto doors = FindComponents<DoorScript>(Inactive::kInclude);
  for (const auto& [near, far] : {std::pair{first, second}, {second, first}}) {
    const Vec3 here = near->Position();
    const auto distanceTo = [&](const auto& door) {
      return door->zrn860door ? Distance(door->Position(), here) : kInfinity;
    };
    const PlaceId from = PlaceAt(here);
    Join(from, PlaceAt(far->Position()), Leg::Kind::kForest, *std::ranges::min(doors, {}, distanceTo), kForestLength);
  }
}

const std::vector<LevelMap::Link>& LevelMap::LinksFrom(PlaceId id) {
  Place& place = places_[id];
  const Area& area = areas_[place.room];
  // Places are only ever added at the end of a room's list, so the count tells which are new: with
  // 5 sought and a goal added as the sixth, one path is looked for. The place also meets itself,
  // but such a link is no shorter and Route passes over it.
  for (; place.walksKnown < area.places.size(); ++place.walksKnown) {
    const PlaceId other = area.places[place.walksKnown];
    const Vec3 to = places_[other].position;
    if (const auto length = WalkLength(place.position, to, area.doors))
      place.links.push_back({{.to = to}, other, *length});
  }
  return place.links;
}

std::optional<std::pair<size_t, std::vector<Leg>>> LevelMap::Route(const Vec3& from, const std::vector<Vec3>& goals,
                                                                   const Means& means) {
  const PlaceId start = PlaceAt(from);
  std::vector<PlaceId> targets;
  targets.reserve(goals.size());
  for (const Vec3& goal : goals) targets.push_back(PlaceAt(goal));

  struct Arrival {
    float length = kInfinity;
    PlaceId from = 0;
    Leg leg;
  };
  // Sized only after the start and the goals have their places, since PlaceAt can add some. None
  // are added during the search.
  std::vector<Arrival> arrivals(places_.size());
  arrivals[start].length = 0;
  std::priority_queue<std::pair<float, PlaceId>, std::vector<std::pair<float, PlaceId>>, std::greater<>> frontier;
  for (frontier.emplace(0, start); !frontier.empty();) {
    const auto [length, here] = frontier.top();
    frontier.pop();
    // A place can be queued more than once: if it was queued at 12 and then at 9, the 9 is taken
    // first and the 12 is dropped here.
    if (length > arrivals[here].length) continue;

    // Tested when a place is taken out, not when it is queued, because only then is its length
    // final. The first goal to come out is thus the nearest, and a start that is itself a goal
    // gives a route without legs.
    if (const auto target = std::ranges::find(targets, here); target != targets.end()) {
      std::vector<Leg> legs;
      for (PlaceId place = here; place != start; place = arrivals[place].from) legs.push_back(arrivals[place].leg);
      std::ranges::reverse(legs);
      return std::pair(static_cast<size_t>(target - targets.begin()), legs);
    }
    for (const Link& link : LinksFrom(here)) {
      if (length + link.length >= arrivals[link.to].length) continue;
      // Walks need no leave. Any other link needs its door to exist still and the Means to pass
      // it.
      if (link.leg.kind != Leg::Kind::kWalk && !(link.leg.door && means.Passes(*link.leg.door))) continue;
      arrivals[link.to] = {length + link.length, here, link.leg};
      frontier.emplace(length + link.length, link.to);
    }
  }
  return std::nullopt;
}

}  // namespace kessfall::drive
