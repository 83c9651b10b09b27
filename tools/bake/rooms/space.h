#pragma once

#include <optional>
#include <vector>

#include "bake/rooms/convex.h"
#include "bake/rooms/style.h"

namespace kessfall::bake::rooms {

/// A body that is dug out of the rock, or put back into it.
struct Volume {
  Convex body;
  bool solid = false;
  Style style;
  float floorLevel = 0;    ///< What wall textures, bands and mouldings are measured from.
  float wallTop = 0;       ///< What cornices are measured from.
  std::vector<Vec3> open;  ///< The outward directions of the faces that are left out.

  bool IsOpen(const Convex::Face& face) const;
};

/// A piece of the boundary between air and solid. It faces the air.
struct Facet {
  Polygon polygon;
  Vec3 normal;
  const Volume* volume;

  const Finish& BaseFinish() const;
  bool IsWall() const;
};

/// The shape of a room. Everything is solid to begin with; each volume overrides the ones before it.
class Space {
 public:
  void Add(Volume volume) { volumes_.push_back(std::move(volume)); }

  /// The volume that decides what is at a point; null in untouched rock.
  const Volume* VolumeAt(const Vec3& point) const;
  bool IsAir(const Vec3& point) const;
  /// How far one goes from `start` before solid turns to air or air to solid, if that is within `reach`.
  std::optional<float> DistanceToSurface(const Vec3& start, const Vec3& direction, float reach) const;
  /// Whether there is solid all over one side of the polygon.
  bool IsSolidBeyond(const Polygon& polygon, const Vec3& direction) const;
  /// Floors, walls and ceilings. They point into this space, so add nothing while they are in use.
  std::vector<Facet> Boundary() const;

 private:
  std::vector<Polygon> Pieces(const Polygon& polygon) const;

  std::vector<Volume> volumes_;
};

}  // namespace kessfall::bake::rooms
