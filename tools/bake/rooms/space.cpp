/*
 * Tells air from solid in a stack of convex volumes, and extracts the surface between the two.
 * VolumeAt is the basis: the last volume that contains a point decides, and a point in none is
 * rock, so the order in which volumes were added matters throughout. Boundary and IsSolidBeyond
 * first have Pieces cut a polygon along the volumes, then probe just off the centre of each piece.
 */
#include "bake/rooms/space.h"

#include <algorithm>

namespace kessfall::bake::rooms {
namespace {

/// How far to either side of a face one looks to tell what it separates.
constexpr float kProbe = 4 * kSamePlace;

}  // namespace

bool Volume::IsOpen(const Convex::Face& face) const {
  // A cosine, so about 37 degrees of leeway: a gently sloping end still counts as open, but a
  // chamfer at 45 degrees, with 0.71, does not.
  constexpr float kFacesThatWay = 0.8f;
  return std::ranges::any_of(open, [&](const Vec3& way) { return glm::dot(way, face.plane.normal) > kFacesThatWay; });
}

const Finish& Facet::BaseFinish() const {
  constexpr float kFloorSlope = 0.5f, kOverhang = -0.1f, kCeilingSlope = -0.999f;
  const Style& style = volume->style;
  if (normal.y > kFloorSlope) return style.floor;
  if (normal.y > kOverhang) return style.wall;
  // Facet normals point into the air, so a flat ceiling has -1. A chamfer at 45 degrees has -0.71
  // and takes the cove, if there is one.
  return normal.y > kCeilingSlope && style.cove ? *style.cove : style.ceiling;
}

bool Facet::IsWall() const { return std::abs(normal.y) < kSamePlace; }

const Volume* Space::VolumeAt(const Vec3& point) const {
  const auto found = std::find_if(volumes_.rbegin(), volumes_.rend(),
                                  [&](const Volume& volume) { return volume.body.Contains(point); });
  return found == volumes_.rend() ? nullptr : &*found;
}

bool Space::IsAir(const Vec3& point) const {
  const Volume* volume = VolumeAt(point);
  return volume && !volume->solid;
}

std::optional<float> Space::DistanceToSurface(const Vec3& start, const Vec3& direction, float reach) const {
  std::vector<float> crossings;
  for (const Volume& volume : volumes_) {
    for (const Convex::Face& face : volume.body.Faces()) {
      const float approach = glm::dot(face.plane.normal, direction);
      if (std::abs(approach) < kSamePlace) continue;
      // Height over the rate of approach: from 3 inside a face, straight towards it, this is -(-3)
      // / 1 = 3.
      const float distance = -face.plane.Height(start) / approach;
      if (distance > -kSamePlace && distance <= reach) crossings.push_back(distance);
    }
  }
  std::ranges::sort(crossings);
  // These are crossings of whole planes, not of faces, and some lie inside other volumes. Only one
  // where air and solid change over counts.
  const auto found = std::ranges::find_if(crossings, [&](float distance) {
    return IsAir(start + direction * (distance - kProbe)) != IsAir(start + direction * (distance + kProbe));
  });
  return found == crossings.end() ? std::nullopt : std::optional(*found);
}

bool Space::IsSolidBeyond(const Polygon& polygon, const Vec3& direction) const {
  return std::ranges::none_of(Pieces(polygon),
                              [&](const Polygon& piece) { return IsAir(CenterOf(piece) + direction * kProbe); });
}

std::vector<Polygon> Space::Pieces(const Polygon& polygon) const {
  // Grown, so that a volume that merely touches the polygon takes part too.
  const Bounds reach = Grown(BoundsOf(polygon), kSamePlace);
  // Once cut by each volume within reach, a piece lies on one side of all their surfaces, so a
  // single probe at its centre speaks for the whole of it.
  std::vector<Polygon> pieces = {polygon};
  for (const Volume& other : volumes_) {
    if (!reach.Intersects(other.body.Extent())) continue;
    std::vector<Polygon> smaller;
    for (const Polygon& piece : pieces) other.body.Divide(piece, smaller);
    pieces = std::move(smaller);
  }
  return pieces;
}

std::vector<Facet> Space::Boundary() const {
  std::vector<Facet> facets;
  for (const Volume& volume : volumes_) {
    for (const Convex::Face& face : volume.body.Faces()) {
      if (volume.IsOpen(face)) continue;
      const Vec3 outwards = face.plane.normal;
      for (const Polygon& piece : Pieces(face.polygon)) {
        const Vec3 center = CenterOf(piece);
        const Volume* beyond = VolumeAt(center + outwards * kProbe);
        // Where the faces of several volumes coincide, the last of them supplies the surface.
        const bool overridden = VolumeAt(center - outwards * kProbe) != &volume || (beyond && beyond > &volume);
        // Solid against solid, or air against air, makes no surface. No volume beyond means rock,
        // so a lone dug-out box keeps all the faces that are not open.
        if (overridden || volume.solid == (!beyond || beyond->solid)) continue;
        facets.push_back(volume.solid ? Facet{piece, outwards, &volume} : Facet{Reversed(piece), -outwards, &volume});
      }
    }
  }
  return facets;
}

}  // namespace kessfall::bake::rooms
