/*
 * Finds which columns each mesh reaches and builds their tiles on up to four threads, the calling
 * one included. The constructor returns once all are done, since the jthreads join at its end.
 */
#include "platform/navigation/tile_store.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace kessfall {
namespace {

/// A level's few hundred columns take a few tenths of a second on one core.
constexpr unsigned kMostBuilders = 4;

}  // namespace

TileStore::TileStore(std::vector<PlacedMesh> meshes) : meshes_(std::move(meshes)) {
  std::map<Column, std::vector<const PlacedMesh*>> columns;
  for (const PlacedMesh& placed : meshes_) {
    if (placed.mesh->indices.empty()) continue;
    // A mesh that ends at x = 10 also goes to column 1, since 10 + 1.025 lies past the edge at
    // 10.25.
    const Column low = Column::At(placed.bounds.min - Column::kBorder);
    const Column high = Column::At(placed.bounds.max + Column::kBorder);
    for (int x = low.x; x <= high.x; ++x) {
      for (int z = low.z; z <= high.z; ++z) columns[{x, z}].push_back(&placed);
    }
  }

  struct Job {
    Column column;
    const std::vector<const PlacedMesh*>* meshes;
    std::vector<TileData>* tiles;
  };
  std::vector<Job> work;
  work.reserve(columns.size());
  // Makes the entries of tiles_ before a thread starts, so that each job fills its own without a
  // lock.
  for (const auto& [column, placed] : columns) work.push_back({column, &placed, &tiles_[column]});
  std::atomic<size_t> next = 0;
  const auto build = [&] {
    for (size_t i = next++; i < work.size(); i = next++) *work[i].tiles = BuildTiles(work[i].column, *work[i].meshes);
  };
  // hardware_concurrency may be 0, which gives no helpers; eight cores give three.
  const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostBuilders) - 1;
  std::vector<std::jthread> builders;
  for (unsigned i = 0; i < std::min<size_t>(helpers, work.size()); ++i) builders.emplace_back(build);
  build();
}

}  // namespace kessfall
