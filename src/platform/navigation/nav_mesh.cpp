/*
 * Lays the built tiles into a Detour mesh and answers where one can stand, which polygons lead
 * from spot to spot, and where the line through them bends. A caller goes from Locate to FindRoute
 * to Corners, each fed by the one before. Detour keeps pointers into the bytes of the tile store,
 * so these must stay put as long as the mesh lives.
 */
#include "platform/navigation/nav_mesh.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/log.h"

namespace kessfall {
namespace {

// With 32-bit references, 12 bits for the tile and 10 for the polygon leave the 10 that Detour
// demands for its salt; a larger limit makes init fail.
constexpr int kMostTiles = 1 << 12;
constexpr int kSearchNodes = 16384;
constexpr int kMostCorners = 512;

/// Finds the best place to stand for a point, which is usually somebody's middle: so a drop counts for little.
class SpotFinder final : public dtPolyQuery {
 public:
  SpotFinder(const dtNavMeshQuery& query, const Vec3& point, float reach)
      : query_(query), point_(point), reach_(reach) {}

  void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
    constexpr float kDropWeight = 0.2f;
    for (const dtPolyRef polygon : std::span(polygons, static_cast<size_t>(count))) {
      Vec3 nearest;
      query_.closestPointOnPoly(polygon, glm::value_ptr(point_), glm::value_ptr(nearest), nullptr);
      Vec3 offset = nearest - point_;
      if (glm::length(offset) > reach_) continue;
      // A floor 1 below the point scores 0.2 and beats a ledge 0.5 beside it. The reach is checked
      // before this, against the true distance.
      if (offset.y < 0) offset.y *= kDropWeight;
      if (glm::length(offset) >= bestScore_) continue;
      bestScore_ = glm::length(offset);
      best = {polygon, nearest};
    }
  }

  std::optional<NavMesh::Spot> best;

 private:
  const dtNavMeshQuery& query_;
  Vec3 point_;
  float reach_;
  float bestScore_ = kInfinity;
};

}  // namespace

NavMesh::NavMesh(std::vector<PlacedMesh> meshes) : tiles_(std::move(meshes)) {
  // The origin lies half a column back, so that tile 0, 0 is centred where Column::At has it.
  const dtNavMeshParams params{
      {-Column::kSize / 2, 0, -Column::kSize / 2}, Column::kSize, Column::kSize, kMostTiles, kMostPolygonsInTile};
  if (dtStatusFailed(mesh_.init(&params)) || dtStatusFailed(query_.init(&mesh_, kSearchNodes))) {
    throw std::runtime_error("cannot set up the navigation mesh");
  }
  for (auto& [column, tiles] : tiles_.Tiles()) {
    for (TileData& tile : tiles) {
      const bool fits = reinterpret_cast<const dtMeshHeader*>(tile.data())->polyCount <= kMostPolygonsInTile;
      if (!fits || dtStatusFailed(mesh_.addTile(tile.data(), static_cast<int>(tile.size()), 0, 0, nullptr))) {
        Log::Error("The navigation mesh has no room for the tile at {}, {}", column.x, column.z);
      }
    }
  }
}

std::optional<NavMesh::Spot> NavMesh::Locate(const Vec3& point, float reach) {
  const Vec3 halfExtents(reach);
  SpotFinder finder(query_, point, reach);
  query_.queryPolygons(glm::value_ptr(point), glm::value_ptr(halfExtents), &filter_, &finder);
  return finder.best;
}

NavMesh::Route NavMesh::FindRoute(const Spot& start, const Spot& goal) {
  if (start.polygon == goal.polygon) return {{start.polygon}, goal.position, true};
  std::array<dtPolyRef, kLongestRoute> polygons;
  int count = 0;
  query_.findPath(start.polygon, goal.polygon, glm::value_ptr(start.position), glm::value_ptr(goal.position), &filter_,
                  polygons.data(), &count, kLongestRoute - 1);

  Route route{{polygons.begin(), polygons.begin() + count}, goal.position, false};
  // A search that doesn't arrive gives the way to the polygon it found nearest the goal, so the
  // end is then pulled onto that one.
  route.complete = route.polygons.back() == goal.polygon;
  query_.closestPointOnPoly(route.polygons.back(), glm::value_ptr(goal.position), glm::value_ptr(route.end), nullptr);
  return route;
}

std::vector<Vec3> NavMesh::Corners(const Vec3& start, const Vec3& end, std::span<const dtPolyRef> polygons) const {
  // Three polygons share two borders with four ends; with start and goal that makes at most six
  // corners, twice the polygons. There must be at least one polygon.
  std::vector<Vec3> corners(std::min<size_t>(2 * polygons.size(), kMostCorners));
  int count = 0;
  query_.findStraightPath(glm::value_ptr(start), glm::value_ptr(end), polygons.data(),
                          static_cast<int>(polygons.size()), glm::value_ptr(corners.front()), nullptr, nullptr, &count,
                          static_cast<int>(corners.size()));
  corners.resize(static_cast<size_t>(count));
  return corners;
}

}  // namespace kessfall
