#pragma once

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/navigation/tile_builder.h"

namespace kessfall {

/// The tiles of a level. A thread works through them so that play seldom has to wait for one, but a tile is the same
/// whoever builds it and whenever, so nothing in the game depends on how far that thread has got.
class TileStore {
 public:
  explicit TileStore(std::vector<PlacedMesh> meshes);

  /// The column's tiles the first time it is asked for, and none after that. They live as long as the store.
  std::span<TileData> Take(Column column);

 private:
  struct Entry {
    std::vector<const PlacedMesh*> meshes;
    std::once_flag building;
    std::vector<TileData> tiles;
    bool taken = false;
  };

  static void Build(Column column, Entry& entry);

  const std::vector<PlacedMesh> meshes_;
  std::map<Column, Entry> columns_;
  std::jthread builder_;
};

}  // namespace kessfall
