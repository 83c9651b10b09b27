#pragma once

#include <vector>

#include "platform/render/mesh.h"

namespace kessfall::bake::rooms {

/// Connected triangles that face much the same way, and so can share one rectangle of a light map.
struct Chart {
  std::vector<uint32_t> triangles;
  Vec3 right;  ///< The plane that they are laid flat on.
  Vec3 up;
  Vec2 min{kInfinity};  ///< What they cover of it.
  Vec2 max{-kInfinity};

  Vec2 Flatten(const Vec3& point) const { return {glm::dot(point, right), glm::dot(point, up)}; }
  Vec2 Size() const { return max - min; }
};

inline const Vertex& CornerOf(const Mesh& mesh, uint32_t triangle, int corner) {
  return mesh.vertices[mesh.indices[3 * triangle + corner]];
}

/// Every triangle of the mesh is in exactly one.
std::vector<Chart> FindCharts(const Mesh& mesh);

}  // namespace kessfall::bake::rooms
