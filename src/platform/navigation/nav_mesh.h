#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <optional>
#include <span>
#include <vector>

#include "platform/navigation/tile_store.h"

namespace kessfall {

/// Detour's mesh and its queries. It takes in a tile when a query first reaches it. Private to this folder.
class NavMesh {
 public:
  static constexpr int kLongestRoute = 2048;

  struct Spot {
    dtPolyRef polygon;
    Vec3 position;
  };

  struct Route {
    std::vector<dtPolyRef> polygons;
    Vec3 end;
    bool complete;
  };

  explicit NavMesh(std::vector<PlacedMesh> meshes);

  std::optional<Spot> Locate(const Vec3& point, float reach);
  Route FindRoute(const Spot& start, const Spot& goal);
  /// The ends of the shortest line through `polygons`, and where it bends.
  std::vector<Vec3> Corners(const Vec3& start, const Vec3& end, std::span<const dtPolyRef> polygons) const;

  dtNavMeshQuery& Query() { return query_; }
  const dtQueryFilter& Filter() const { return filter_; }

 private:
  TileStore tiles_;
  dtNavMesh mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
};

}  // namespace kessfall
