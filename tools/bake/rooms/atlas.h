#pragma once

#include <vector>

#include "bake/rooms/charts.h"
#include "platform/content/fields.h"

namespace kessfall::bake::rooms {

/// The place on the mesh whose light a texel holds.
struct Spot {
  Vec3 position;
  Vec3 normal;  ///< Zero for a texel that no triangle comes near.

  bool IsUsed() const { return normal != Vec3(0); }
};

/// The texels of one chart, its border included.
struct Patch {
  glm::ivec2 corner;
  glm::ivec2 size;
};

/// Lays a mesh out on a light map, as finely as will fit.
class Atlas {
 public:
  /// Fails at `source` if the mesh has too many faces for a map that wide.
  Atlas(const Mesh& mesh, int width, const Data& source);

  glm::ivec2 Size() const { return size_; }
  size_t IndexOf(const glm::ivec2& texel) const { return static_cast<size_t>(texel.y) * size_.x + texel.x; }
  const std::vector<Patch>& Patches() const { return patches_; }
  const std::vector<Spot>& Spots() const { return spots_; }
  /// Where each entry of the mesh's `indices` lies, in texels.
  const std::vector<Vec2>& Corners() const { return corners_; }

 private:
  bool Pack(const std::vector<Chart>& charts, float density);
  void Cover(const Mesh& mesh, const Chart& chart, const Patch& patch);

  glm::ivec2 size_;
  std::vector<Patch> patches_;
  std::vector<Spot> spots_;
  std::vector<Vec2> corners_;
};

}  // namespace kessfall::bake::rooms
