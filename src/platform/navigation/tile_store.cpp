#include "platform/navigation/tile_store.h"

#include <utility>

namespace kessfall {

TileStore::TileStore(std::vector<PlacedMesh> meshes) : meshes_(std::move(meshes)) {
  for (const PlacedMesh& placed : meshes_) {
    if (placed.mesh->indices.empty()) continue;
    const Column low = Column::At(placed.bounds.min - Column::kBorder);
    const Column high = Column::At(placed.bounds.max + Column::kBorder);
    for (int x = low.x; x <= high.x; ++x) {
      for (int z = low.z; z <= high.z; ++z) columns_[{x, z}].meshes.push_back(&placed);
    }
  }
  builder_ = std::jthread([this](const std::stop_token& stop) {
    for (auto& [column, entry] : columns_) {
      if (stop.stop_requested()) return;
      Build(column, entry);
    }
  });
}

void TileStore::Build(Column column, Entry& entry) {
  std::call_once(entry.building, [&] { entry.tiles = BuildTiles(column, entry.meshes); });
}

std::span<TileData> TileStore::Take(Column column) {
  const auto found = columns_.find(column);
  if (found == columns_.end() || std::exchange(found->second.taken, true)) return {};
  Build(column, found->second);
  return found->second.tiles;
}

}  // namespace kessfall
