#pragma once

#include <array>

#include "facility/generation/forest_grid.h"
#include "facility/generation/forest_plants.h"
#include "platform/scene/template.h"

namespace kessfall {

/// Builds the forest behind the wooden door, starting from its own position.
class ForestGenerator : public Component {
 public:
  static constexpr float kTileSize = 19.5f;

  struct Forest {
    ForestGrid grid;
    Ref<GameObject> Forest_Pivot;  ///< Holds all of it; none until a forest has been built.
    int ID = 0;
  };

  Forest forest;
  /// Dead end, straight, corner, junction and crossing, each open like a room of that shape.
  std::array<Asset<Template>, ROOM4> TileMesh;
  ForestPlants DetailMesh;
  Asset<Template> door;  ///< Closes off an end of the path, which lies on its +z side.

  /// Replaces the forest.
  void Generate(int seed);

  void Describe(Fields& fields) override;

 private:
  void PlaceForest(RandomStream& random) const;
  void PlaceTile(Cell cell, RandomStream& random) const;
  void PlaceDoor(Cell cell) const;
};

}  // namespace kessfall
