/*
 * Searches breadth first over a square grid laid round the start of a path, for a way to a point
 * farther along it. Squares are tested against the navigation mesh and the physics world, so the
 * search sees obstacles that the mesh doesn't know. Steps go sideways or forwards but not
 * diagonally, and the first way found takes the fewest of them.
 */
#include "drive/detour.h"

#include <algorithm>
#include <deque>
#include <map>

#include "platform/physics/physics.h"
#include "player/player.h"

namespace kessfall::drive {
namespace {

// The search runs on a fine grid round the player.
constexpr float kStep = 0.2f;
// To each side, so the search reaches 35 * 0.2 = 7 from the start, which leaves room to swing out
// round a goal at most 4.5 away.
constexpr int kMostSteps = 35;
/// How far along the path it aims to come out.
constexpr float kRejoinAfter = 4.5f;
constexpr float kNearEnough = 0.6f;

using Square = std::pair<int, int>;

// Spends the distance corner by corner. With corners 3 apart, 4.5 uses 3 on the first stretch and
// ends halfway along the second. A shorter path gives its last corner.
Vec3 PointAlong(const NavPath& path, float distance) {
  Vec3 point = path.corners.front();
  for (const Vec3& corner : path.corners) {
    const Vec3 next = MoveTowards(point, corner, distance);
    distance -= Distance(point, next);
    point = next;
  }
  return point;
}

/// Doors don't count, since they can be opened.
bool HasRoomToStand(const Vec3& place) {
  const std::optional<Vec3> floor = Navigation::Sample(place);
  // The mesh may answer with a floor off to the side, which says nothing about this square.
  if (!floor || glm::length(Flattened(*floor - place)) > kStep) return false;
  const CharacterController& body = PlayerBody();
  const LayerMask solids = LayerMask::All().Without(Layer::kDoors).Without(Layer::kItems);
  const auto found =
      Physics::OverlapSphere(*floor + kUp * body.WorldHeight() / 2.0f, body.WorldRadius() - 0.02f, solids);
  // Triggers don't block, and the player's own colliders would otherwise rule out the squares
  // round the start.
  return std::ranges::all_of(
      found, [&](const auto& other) { return other->IsTrigger() || other->Owner().IsWithin(body.Owner()); });
}

}  // namespace

std::vector<Vec3> FindDetour(const NavPath& path) {
  const Vec3 origin = path.corners.front();
  const Vec3 goal = PointAlong(path, kRejoinAfter);
  const auto placeOf = [&](Square square) { return origin + Vec3(square.first, 0, square.second) * kStep; };

  const Square start{0, 0};
  // Doubles as the set of squares already seen. The start is its own predecessor and isn't tested
  // for room, since the player is there already.
  std::map<Square, Square> cameFrom{{start, start}};
  for (std::deque frontier{start}; !frontier.empty(); frontier.pop_front()) {
    const auto [x, z] = frontier.front();
    if (glm::length(Flattened(placeOf({x, z}) - goal)) < kNearEnough) {
      std::vector<Vec3> steps;
      // Walks back from the goal and leaves the start out, so a goal within reach of the start
      // gives no steps.
      for (Square square{x, z}; square != start; square = cameFrom[square]) steps.push_back(placeOf(square));
      std::ranges::reverse(steps);
      return steps;
    }
    for (const Square& next : {Square{x + 1, z}, {x - 1, z}, {x, z + 1}, {x, z - 1}}) {
      const bool isNear = std::max(std::abs(next.first), std::abs(next.second)) <= kMostSteps;
      // The order matters: a square is marked before its room is tested, so a blocked one costs a
      // single physics query however many neighbours lead to it.
      if (isNear && cameFrom.emplace(next, Square{x, z}).second && HasRoomToStand(placeOf(next)))
        frontier.push_back(next);
    }
  }
  return {};
}

}  // namespace kessfall::drive
