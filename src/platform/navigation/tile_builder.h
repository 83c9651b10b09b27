#pragma once

#include <span>
#include <vector>

#include "platform/render/mesh.h"

namespace kessfall {

/// A mesh where it stood when the navigation mesh was asked for.
struct PlacedMesh {
  PlacedMesh(Asset<Mesh> source, const Mat4& placement)
      : mesh(std::move(source)), matrix(placement), bounds(mesh->bounds.Transformed(placement)) {}

  Asset<Mesh> mesh;
  Mat4 matrix;
  Bounds bounds;
};

/// The navigation mesh is cut into square columns, whose middles are at multiples of `kSize`.
struct Column {
  static constexpr float kSize = 20.5f;
  /// A column is built with this much of its neighbours, or the two would not join.
  static constexpr float kBorder = 1.025f;

  static Column At(const Vec3& point);
  auto operator<=>(const Column&) const = default;

  int x = 0;
  int z = 0;
};

/// One tile in Detour's format.
using TileData = std::vector<unsigned char>;

inline constexpr int kMostPolygonsInTile = 1 << 10;

/// The tiles of a column: one, or several where places lie far above one another. Safe on any thread.
std::vector<TileData> BuildTiles(Column column, std::vector<const PlacedMesh*> meshes);

}  // namespace kessfall
