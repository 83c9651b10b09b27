#pragma once

#include <array>

#include "facility/generation/forest_grid.h"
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

  /// The templates that stand on the tiles.
  struct Details {
    Asset<Template> trunk;
    Asset<Template> foliage;
    Asset<Template> smallPlant;
    Asset<Template> door;

    void Describe(Fields& fields);
  };

  Forest forest;
  /// Dead end, straight, corner, junction and crossing, each open like a room of that shape.
  std::array<Asset<Template>, ROOM4> TileMesh;
  Details DetailMesh;

  /// Replaces the forest.
  void Generate(int seed);

  void Describe(Fields& fields) override;

 private:
  void PlaceForest(RandomStream& random) const;
  void PlaceTile(Cell cell, RandomStream& random) const;
  void PlaceDoor(Cell cell) const;
  /// False where there is no bank to stand on.
  bool PlantTree(GameObject& tile, const Vec2& spot, RandomStream& random) const;
  void PlantBush(GameObject& tile, const Vec2& spot, RandomStream& random) const;
  void PlantSmallPlant(GameObject& tile, const Vec2& spot, RandomStream& random) const;
};

}  // namespace kessfall
