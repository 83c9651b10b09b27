#pragma once

#include <vector>

#include "bake/rooms/atlas.h"

namespace kessfall::bake::rooms {

/// One kind of light over a whole atlas. Its filters never reach from one patch into another.
class LightLayer {
 public:
  explicit LightLayer(const Atlas& atlas) : atlas_(atlas), texels_(atlas.Spots().size()) {}

  void Set(size_t index, const Vec3& light) { texels_[index] = Vec4(light, 1); }
  /// Forgets the texels that the other layer doesn't know.
  void KeepWhereKnown(const LightLayer& other);
  /// Black where it isn't known.
  Vec3 At(size_t index) const { return texels_[index]; }

  /// Averages each known texel with the known ones around it, which count `sideWeight` for each step away.
  void Smooth(float sideWeight);
  /// Gives the unknown texels near known ones their light, so that what is buried in a wall doesn't darken its edge.
  void Spread();

 private:
  /// For each texel of the patch, the weighted sum of it and its eight neighbours.
  std::vector<Vec4> Sums(const Patch& patch, float sideWeight) const;
  void Filter(float sideWeight, bool known);

  const Atlas& atlas_;
  std::vector<Vec4> texels_;  ///< w is 1 where the light is known; elsewhere all is 0.
};

}  // namespace kessfall::bake::rooms
