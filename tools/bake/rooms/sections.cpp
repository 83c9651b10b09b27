/*
 * Cuts a room's mesh into smaller meshes on a fixed grid of blocks, and writes the light map
 * coordinates of each corner on the way. A triangle goes whole to the block that holds its middle,
 * so nothing is split. Both functions sort by BlockOf, so they draw the same borders.
 */
#include "bake/rooms/sections.h"

#include <map>
#include <set>

#include "bake/geometry/mesh_builder.h"
#include "bake/rooms/side.h"

namespace kessfall::bake::rooms {
namespace {

using Block = std::array<int, 3>;

Block BlockOf(const Mesh& mesh, uint32_t triangle) {
  // Roomy enough that all of an ordinary room, with a pit or a gallery, is in the one in the middle.
  constexpr float kBlockSize = kCellSize + 3.5f;
  const Vec3 blockCenter(0, 2, 0);
  Vec3 middle(0);
  for (int i = 0; i < 3; ++i) middle += CornerOf(mesh, triangle, i).position / 3.0f;
  // Blocks are 24 across and centred on blockCenter: a middle at x = 11 rounds to block 0, one at
  // x = 13 to block 1.
  const glm::ivec3 block = glm::round((middle - blockCenter) / kBlockSize);
  return {block.x, block.y, block.z};
}

}  // namespace

std::vector<Mesh> Sections(const Mesh& mesh, const Atlas& atlas) {
  std::map<Block, MeshBuilder> builders;
  for (const SubMesh& part : mesh.subMeshes) {
    for (uint32_t first = part.firstIndex; first < part.firstIndex + part.indexCount; first += 3) {
      const auto corner = [&](uint32_t i) {
        Vertex vertex = mesh.vertices[mesh.indices[first + i]];
        // The atlas goes by position in the index list, not by vertex, so two triangles that share
        // a vertex can have different places in the light map.
        vertex.lightUv = atlas.Corners()[first + i] / Vec2(atlas.Size());
        return vertex;
      };
      builders[BlockOf(mesh, first / 3)].AddTriangle(part.material, corner(0), corner(1), corner(2));
    }
  }
  std::vector<Mesh> sections;
  sections.reserve(builders.size());
  for (const auto& [block, builder] : builders) sections.push_back(builder.Build());
  return sections;
}

size_t SectionCount(const Mesh& mesh) {
  std::set<Block> blocks;
  for (uint32_t triangle = 0; triangle < mesh.indices.size() / 3; ++triangle) blocks.insert(BlockOf(mesh, triangle));
  return blocks.size();
}

}  // namespace kessfall::bake::rooms
