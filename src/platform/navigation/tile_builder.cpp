/*
 * Turns the meshes that reach one column into Detour tiles. BuildTiles sorts them by height and
 * parts them at wide gaps; for each group BuildTile voxelizes the triangles, keeps the cells a
 * walker fits on, outlines them and makes polygons, which Pack turns into Detour's bytes. A tile
 * is built with a border of its surroundings that is cut off again, so that neighbours meet at the
 * same edge.
 */
#include "platform/navigation/tile_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <memory>

namespace kessfall {
namespace {

constexpr int kColumnCells = 100;
constexpr float kCellSize = Column::kSize / kColumnCells;
constexpr float kCellHeight = 0.05f;
constexpr int kBorderCells = 5;
// TileStore hands a column the meshes within kBorder of it, so a wider border here would lack some
// of its geometry.
static_assert(kBorderCells * kCellSize <= Column::kBorder);

// The mesh is made for one walker, as high as the player and nearly as wide, who climbs what the player climbs.
constexpr int kRadiusCells = 2;
// 56 cells of 0.05 are 2.8 units of headroom, and the 9 below are a step of 0.45.
constexpr int kHeightCells = 56;
constexpr int kClimbCells = 9;
constexpr float kSteepestSlope = 50;

/// Islands smaller than this many cells are the tops of furniture.
constexpr int kSmallestIsland = 64;
constexpr int kMergedRegion = 400;
constexpr float kOutlineErrorCells = 1.1f;
constexpr int kLongestEdgeCells = 50;
constexpr float kHeightSampleSpacing = 1;
constexpr float kHeightError = 0.1f;
/// Meshes with this much nothing between them, one above the other, get a tile each.
constexpr float kLayerGap = 10;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The room that a tile takes up, border included. Its cells end just above round heights, so that level floors come
/// out where they are.
Bounds TileBounds(Column column, float bottom, float top) {
  constexpr float kJustAbove = 0.002f;
  const Vec3 middle(static_cast<float>(column.x) * Column::kSize, 0, static_cast<float>(column.z) * Column::kSize);
  Bounds bounds = Bounds::Around(middle, Vec3(Column::kSize + 2 * kBorderCells * kCellSize));
  // A floor at 0 puts the bottom at -0.998. It then lies 19.96 cells up, which rounds up to 20 and
  // gives 0.002; from exactly -1, a rounding error could make it 21, which is 0.05 too high.
  bounds.min.y = std::floor(bottom) - 1 + kJustAbove;
  bounds.max.y = top + 1;
  return bounds;
}

void Rasterize(rcContext& context, const PlacedMesh& placed, rcHeightfield& field) {
  std::vector<Vec3> points;
  points.reserve(placed.mesh->vertices.size());
  for (const Vertex& vertex : placed.mesh->vertices) points.emplace_back(placed.matrix * Vec4(vertex.position, 1));
  const std::vector<int> indices(placed.mesh->indices.begin(), placed.mesh->indices.end());
  // Triangles steeper than the limit keep the null area but are still rasterized, so they stand in
  // the way as walls do.
  std::vector<unsigned char> areas(indices.size() / 3, RC_NULL_AREA);
  const float* coordinates = glm::value_ptr(points.front());
  const auto pointCount = static_cast<int>(points.size());
  const auto triangleCount = static_cast<int>(areas.size());
  rcMarkWalkableTriangles(&context, kSteepestSlope, coordinates, pointCount, indices.data(), triangleCount,
                          areas.data());
  rcRasterizeTriangles(&context, coordinates, pointCount, indices.data(), areas.data(), triangleCount, field,
                       kClimbCells);
}

Owned<rcCompactHeightfield> FindFloors(rcContext& context, const Bounds& bounds,
                                       std::span<const PlacedMesh* const> meshes) {
  constexpr int kCells = kColumnCells + 2 * kBorderCells;
  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  rcCreateHeightfield(&context, *field, kCells, kCells, glm::value_ptr(bounds.min), glm::value_ptr(bounds.max),
                      kCellSize, kCellHeight);
  for (const PlacedMesh* placed : meshes) Rasterize(context, *placed, *field);
  // Must come before the headroom filter: that one would unmark the floor right under a low step,
  // and the step takes its mark from that floor.
  rcFilterLowHangingWalkableObstacles(&context, kClimbCells, *field);
  rcFilterWalkableLowHeightSpans(&context, kHeightCells, *field);

  Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  rcBuildCompactHeightfield(&context, kHeightCells, kClimbCells, *field, *floors);
  // Pulls the floor back 2 cells from walls, drops and the edge of the field; the last stays
  // inside the 5 border cells.
  rcErodeWalkableArea(&context, kRadiusCells, *floors);
  return floors;
}

TileData Pack(Column column, int layer, rcPolyMesh& polygons, rcPolyMeshDetail& heights) {
  // Detour's default filter passes over polygons that have no flag set.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  // Recast lifts these by one cell.
  for (int i = 0; i < heights.nverts; ++i) heights.verts[3 * i + 1] -= kCellHeight;

  dtNavMeshCreateParams params{.verts = polygons.verts,
                               .vertCount = polygons.nverts,
                               .polys = polygons.polys,
                               .polyFlags = polygons.flags,
                               .polyAreas = polygons.areas,
                               .polyCount = polygons.npolys,
                               .nvp = polygons.nvp,
                               .detailMeshes = heights.meshes,
                               .detailVerts = heights.verts,
                               .detailVertsCount = heights.nverts,
                               .detailTris = heights.tris,
                               .detailTriCount = heights.ntris,
                               .tileX = column.x,
                               .tileY = column.z,
                               .tileLayer = layer,
                               .walkableHeight = kHeightCells * kCellHeight,
                               .walkableRadius = kRadiusCells * kCellSize,
                               .walkableClimb = kClimbCells * kCellHeight,
                               .cs = kCellSize,
                               .ch = kCellHeight};
  // The outlines were made without the border, so these bounds span the column alone, 20.5 of the
  // 22.55 units.
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  unsigned char* bytes = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &bytes, &size)) return {};
  const std::unique_ptr<void, void (*)(void*)> owned(bytes, dtFree);
  return {bytes, bytes + size};
}

/// Empty if there is nowhere to stand.
TileData BuildTile(Column column, int layer, const Bounds& bounds, std::span<const PlacedMesh* const> meshes) {
  rcContext context(/*state=*/false);
  const Owned<rcCompactHeightfield> floors = FindFloors(context, bounds, meshes);
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  // Each stage needs the one before; the chain ends early where no floor is left or no outline
  // came of it.
  const bool built = floors->spanCount > 0 && rcBuildDistanceField(&context, *floors) &&
                     rcBuildRegions(&context, *floors, kBorderCells, kSmallestIsland, kMergedRegion) &&
                     rcBuildContours(&context, *floors, kOutlineErrorCells, kLongestEdgeCells, *outlines) &&
                     outlines->nconts > 0 && rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
                     rcBuildPolyMeshDetail(&context, *polygons, *floors, kHeightSampleSpacing, kHeightError, *heights);
  return built ? Pack(column, layer, *polygons, *heights) : TileData();
}

}  // namespace

// Rounds to the nearest middle: 10 gives 0, 10.3 gives 1 and -10.3 gives -1, where a plain cast of
// -0.002 would give 0.
Column Column::At(const Vec3& point) {
  return {static_cast<int>(std::floor(point.x / kSize + 0.5f)), static_cast<int>(std::floor(point.z / kSize + 0.5f))};
}

std::vector<TileData> BuildTiles(Column column, std::vector<const PlacedMesh*> meshes) {
  std::ranges::stable_sort(meshes, {}, [](const PlacedMesh* placed) { return placed->bounds.min.y; });
  std::vector<TileData> tiles;
  // Meshes at heights 0 to 4, 12 to 15 and 30 to 33 make two groups: 12 is below 4 + 10, but 30
  // isn't below 15 + 10.
  for (auto first = meshes.begin(); first != meshes.end();) {
    float top = (*first)->bounds.max.y;
    auto last = first;
    for (; last != meshes.end() && (*last)->bounds.min.y < top + kLayerGap; ++last) {
      top = std::max(top, (*last)->bounds.max.y);
    }
    const Bounds bounds = TileBounds(column, (*first)->bounds.min.y, top);
    // Empty tiles take no number, so the layers count up without gaps.
    TileData tile = BuildTile(column, static_cast<int>(tiles.size()), bounds, {first, last});
    if (!tile.empty()) tiles.push_back(std::move(tile));
    first = last;
  }
  return tiles;
}

}  // namespace kessfall
