/*
 * Cuts wall facets at the height of each moulding in their volume's style and draws a strip along
 * each cut. LengthOn makes the cuts, Joined merges those that continue each other, and Draw looks
 * among the merged lengths for neighbours, which decide whether an end is mitred or capped. The
 * lengths point at mouldings inside the facets' volumes, so those must stay in place until drawing
 * is done.
 */
#include "bake/rooms/mouldings.h"

#include <algorithm>

namespace kessfall::bake::rooms {
namespace {

constexpr float kJoint = 4 * kSamePlace;

/// A straight length of moulding, from left to right along its lower edge on the wall.
struct Length {
  Vec3 from;
  Vec3 to;
  Vec3 normal;
  const Moulding* moulding;

  // Goes from this right end to the next left end. Height and depth have to match because both
  // lengths end in the same mitred section.
  bool Meets(const Length& next) const {
    return Distance(to, next.from) < kJoint && moulding->height == next.moulding->height &&
           moulding->depth == next.moulding->depth;
  }

  bool RunsInto(const Length& next) const {
    return Meets(next) && Distance(normal, next.normal) < kJoint &&
           moulding->finish.color == next.moulding->finish.color &&
           moulding->finish.material == next.moulding->finish.material;
  }
};

std::optional<Length> LengthOn(const Facet& wall, const Moulding& moulding) {
  const Volume& volume = *wall.volume;
  // `below` runs from the top of the wall to the moulding's upper edge: a wall top of 4, 0.5 below
  // and a height of 0.2 put the foot at 3.3.
  const float foot =
      moulding.below ? volume.wallTop - *moulding.below - moulding.height : volume.floorLevel + moulding.above;
  // Off the middle, which might well be the very height at which two facets meet.
  const Plane level{kUp, foot + moulding.height * 0.47f};
  const auto [above, below] = Split(wall.polygon, level);
  if (above.empty() || below.empty()) return std::nullopt;

  Polygon cut;
  for (const Vec3& point : above) {
    if (level.Height(point) < kJoint) cut.emplace_back(point.x, foot, point.z);
  }
  const Vec3 right = SurfaceAxes(wall.normal).right;
  const auto [from, to] = std::ranges::minmax(cut, {}, [&](const Vec3& point) { return glm::dot(point, right); });
  if (Distance(from, to) < kJoint) return std::nullopt;
  return Length{from, to, wall.normal, &moulding};
}

/// Walls come in many facets; a moulding crosses them in one piece.
std::vector<Length> Joined(const std::vector<Length>& lengths) {
  std::vector<Length> joined;
  for (Length length : lengths) {
    // A length that fills a gap takes up both neighbours: with 0 to 1 and 2 to 3 in the list, 1 to
    // 2 grows into 0 to 3 and replaces them.
    std::erase_if(joined, [&](const Length& other) {
      const bool before = other.RunsInto(length), after = length.RunsInto(other);
      if (before) length.from = other.from;
      if (after) length.to = other.to;
      return before || after;
    });
    joined.push_back(length);
  }
  return joined;
}

/// The cross-section at one end, from the top down. The edge that one can see is bevelled.
Polygon Section(const Length& length, const Vec3& foot, const Length* neighbour) {
  const Vec3 other = neighbour ? neighbour->normal : length.normal;
  // Both lengths at a corner get the same offset, so their ends coincide. A right angle with a
  // depth of 0.1 gives 0.1 along each normal. The 0.2 keeps the mitre under about 3.2 depths where
  // the normals are nearly opposite.
  const Vec3 out =
      (length.normal + other) / std::max(1 + glm::dot(length.normal, other), 0.2f) * length.moulding->depth;
  const Vec3 top = foot + kUp * length.moulding->height;
  const Vec3 bevel = kUp * std::min(length.moulding->depth, length.moulding->height / 2);
  if (length.moulding->below) return {top, top + out, foot + bevel + out, foot};
  return {top, top - bevel + out, foot + out, foot};
}

void Draw(const Length& length, const std::vector<Length>& all, Surfaces& surfaces) {
  const Length* before = nullptr;
  const Length* after = nullptr;
  for (const Length& other : all) {
    if (other.Meets(length)) before = &other;
    if (length.Meets(other)) after = &other;
  }
  const Polygon left = Section(length, length.from, before);
  const Polygon right = Section(length, length.to, after);
  const Moulding& moulding = *length.moulding;
  const bool standsOnFloor = !moulding.below && moulding.above == 0;
  // Four points make three strips, since the side against the wall is left out. On the floor the
  // last strip, the underside, goes too.
  for (size_t i = 1; i < left.size() - standsOnFloor; ++i) {
    surfaces.Draw({left[i - 1], right[i - 1], right[i], left[i]}, moulding.finish, length.from.y);
  }
  if (!before) surfaces.Draw(left, moulding.finish);
  if (!after) surfaces.Draw(Reversed(right), moulding.finish);
}

}  // namespace

void DrawMouldings(const std::vector<Facet>& facets, Surfaces& surfaces) {
  std::vector<Length> lengths;
  for (const Facet& facet : facets) {
    if (!facet.IsWall()) continue;
    for (const Moulding& moulding : facet.volume->style.mouldings) {
      if (const auto length = LengthOn(facet, moulding)) lengths.push_back(*length);
    }
  }
  lengths = Joined(lengths);
  for (const Length& length : lengths) Draw(length, lengths, surfaces);
}

}  // namespace kessfall::bake::rooms
