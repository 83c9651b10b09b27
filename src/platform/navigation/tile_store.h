#pragma once

#include <map>
#include <vector>

#include "platform/navigation/tile_builder.h"

namespace kessfall {

/// The tiles of a level, all built when it is made, on several threads. A tile is the same whoever builds it, so
/// nothing in the game depends on how the work was shared out; and as nothing is left to build, play never waits for
/// a tile.
class TileStore {
 public:
  explicit TileStore(std::vector<PlacedMesh> meshes);

  /// By column. They live as long as the store.
  std::map<Column, std::vector<TileData>>& Tiles() { return tiles_; }

 private:
  const std::vector<PlacedMesh> meshes_;
  std::map<Column, std::vector<TileData>> tiles_;
};

}  // namespace kessfall
