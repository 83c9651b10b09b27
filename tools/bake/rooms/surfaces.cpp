/*
 * Gathers polygons with their finishes and builds two meshes, one to see and one to collide with.
 * Details and collision polygons go straight to their builders. Shell panels wait until Seen,
 * because closing the cracks between them takes all their corners at once: it welds corners that
 * nearly coincide, then gives each edge the corners that neighbours have along it.
 */
#include "bake/rooms/surfaces.h"

#include <algorithm>
#include <map>

namespace kessfall::bake::rooms {
namespace {

constexpr float kWeld = 3 * kSamePlace;

/// The corners of the shell. Rounding leaves several near each true corner; one of them stands for all.
class Corners {
 public:
  // Returns the corner that already stands for this place, or makes the point a new one. The map
  // is sorted by x, so only a narrow strip has to be searched.
  Vec3 Add(const Vec3& point) {
    for (auto near = byX_.lower_bound(point.x - kWeld); near != byX_.end() && near->first < point.x + kWeld; ++near) {
      if (Distance(near->second, point) < kWeld) return near->second;
    }
    return byX_.emplace(point.x, point)->second;
  }

  /// The polygon with a corner wherever a neighbour has one on its edges: only then are the two drawn without a crack.
  Polygon Stitched(const Polygon& polygon) const {
    Polygon stitched;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vec3& from = polygon[i];
      const Vec3& to = polygon[(i + 1) % polygon.size()];
      // Welding can merge two neighbouring corners. The edge between them has no length, and
      // Between would divide by zero.
      if (from == to) continue;
      stitched.push_back(from);
      for (const auto& [distance, corner] : Between(from, to)) stitched.push_back(corner);
    }
    return stitched;
  }

 private:
  std::map<float, Vec3> Between(const Vec3& from, const Vec3& to) const {
    const float length = Distance(from, to);
    const Vec3 along = (to - from) / length;
    // Keyed by distance from the start, so the corners come out in the order in which the edge
    // passes them.
    std::map<float, Vec3> found;
    const auto end = byX_.upper_bound(std::max(from.x, to.x) + kWeld);
    for (auto entry = byX_.lower_bound(std::min(from.x, to.x) - kWeld); entry != end; ++entry) {
      const Vec3& corner = entry->second;
      const float distance = glm::dot(corner - from, along);
      // The ends of the edge are corners as well, and must not be added twice.
      if (distance < kSamePlace || distance > length - kSamePlace) continue;
      if (Distance(from + along * distance, corner) < kWeld) found[distance] = corner;
    }
    return found;
  }

  std::multimap<float, Vec3> byX_;
};

Shape Flat(const Polygon& polygon, float level) {
  Shape shape;
  shape.AddFlat(polygon);
  for (Face& face : shape.faces) {
    const SurfaceAxes axes(face.front().normal);
    for (Corner& corner : face) {
      // Taken from positions in the room, not from the polygon's own corner, so the texture runs
      // on unbroken between polygons in one plane. On a wall, the second coordinate is 0 at the
      // level and falls as one goes up.
      corner.uv = {glm::dot(corner.position, axes.right), -glm::dot(corner.position - kUp * level, axes.up)};
    }
  }
  return shape;
}

/// Triangles about the middle of each face, so that corners along a straight edge all take part.
Shape Fanned(const Shape& shape) {
  Shape fan;
  for (const Face& face : shape.faces) {
    Corner middle{.normal = face.front().normal};
    for (const Corner& corner : face) {
      middle.position += corner.position / static_cast<float>(face.size());
      middle.uv += corner.uv / static_cast<float>(face.size());
    }
    // One triangle for each edge: a square with one extra corner has 5 edges and gives 5
    // triangles.
    for (size_t i = 0; i < face.size(); ++i) fan.Add({middle, face[i], face[(i + 1) % face.size()]});
  }
  return fan;
}

}  // namespace

void Surfaces::Draw(const Polygon& polygon, const Finish& finish, float level) {
  details_.Add(Flat(polygon, level), finish);
}

void Surfaces::Draw(const Convex& body, const Finish& finish) {
  for (const Convex::Face& face : body.Faces()) Draw(face.polygon, finish);
}

void Surfaces::DrawShell(const Polygon& polygon, const Finish& finish, float level) {
  shell_.push_back({polygon, finish, level});
}

void Surfaces::Collide(const Polygon& polygon, const Finish& finish) {
  Shape shape;
  shape.AddFlat(polygon);
  collision_.Add(shape, finish);
}

void Surfaces::Collide(const Convex& body, const Finish& finish) {
  for (const Convex::Face& face : body.Faces()) Collide(face.polygon, finish);
}

Mesh Surfaces::Seen() const {
  Corners corners;
  std::vector<Panel> welded = shell_;
  // All panels are welded before any is stitched: one stitched too early would miss the corners of
  // later panels.
  for (Panel& panel : welded) {
    for (Vec3& point : panel.polygon) point = corners.Add(point);
  }
  MeshBuilder builder = details_;
  for (const Panel& panel : welded) {
    const Polygon stitched = corners.Stitched(panel.polygon);
    const Shape shape = Flat(stitched, panel.level);
    builder.Add(stitched.size() > panel.polygon.size() ? Fanned(shape) : shape, panel.finish);
  }
  return builder.Build();
}

}  // namespace kessfall::bake::rooms
