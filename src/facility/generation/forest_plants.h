#pragma once

#include "platform/content/fields.h"
#include "platform/core/random.h"
#include "platform/render/mesh.h"

namespace kessfall {

class GameObject;

/// What grows on the forest's banks. Trees are scaled by about 1/3, and small plants by 1/8 at most.
struct ForestPlants {
  Asset<Mesh> trunk;
  Asset<Mesh> foliage;  ///< A quarter of a tree's crown.
  Asset<Mesh> smallPlant;

  /// Scatters plants over a tile that stands at the world's origin, and gives them all as one mesh.
  Mesh GrowOn(const GameObject& tile, RandomStream& random) const;

  void Describe(Fields& fields);
};

}  // namespace kessfall
