#pragma once

#include <vector>

#include "bake/geometry/mesh_builder.h"
#include "bake/rooms/convex.h"

namespace kessfall::bake::rooms {

/// Collects what is seen of a room and, apart from that, the simpler shape that things collide with.
class Surfaces {
 public:
  /// The texture's lower edge lies at the height `level`.
  void Draw(const Polygon& polygon, const Finish& finish, float level = 0);
  void Draw(const Convex& body, const Finish& finish);
  void Draw(const Mesh& mesh) { details_.Add(mesh); }
  /// For the walls, floors and ceilings, between whose polygons no crack may show.
  void DrawShell(const Polygon& polygon, const Finish& finish, float level);

  void Collide(const Polygon& polygon, const Finish& finish);
  void Collide(const Convex& body, const Finish& finish);

  Mesh Seen() const;
  Mesh Collision() const { return collision_.Build(); }

 private:
  struct Panel {
    Polygon polygon;
    Finish finish;
    float level;
  };

  std::vector<Panel> shell_;
  MeshBuilder details_;
  MeshBuilder collision_;
};

}  // namespace kessfall::bake::rooms
