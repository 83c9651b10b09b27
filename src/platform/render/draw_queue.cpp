#include "platform/render/draw_queue.h"

#include <algorithm>
#include <tuple>

#include "platform/core/log.h"
#include "platform/render/renderer.h"

namespace kessfall {
namespace {

/// The least area of a triangle that is worth taking as a wall: a door's panels, or the side of a window's frame.
constexpr float kWallArea = 0.1f;

/// The triangle whose indices start at `first`, moved by `matrix`. Its front stays its front even in a mirror.
DepthGrid::Triangle TriangleAt(const Mesh& mesh, uint32_t first, const Mat4& matrix, bool mirrored) {
  const auto corner = [&](int i) { return Vec3(matrix * Vec4(mesh.vertices[mesh.indices[first + i]].position, 1)); };
  return {corner(0), corner(mirrored ? 2 : 1), corner(mirrored ? 1 : 2)};
}

Asset<Material> MaterialOrPlain(const std::string& name) {
  if (Asset<Material> material = Content::Find<Material>(name)) return material;
  if (!name.empty()) Log::Error("a mesh has the unknown material \"{}\"", name);
  return Asset<Material>::Make(name, {});
}

/// The sum of the vertex's bones, each by its weight.
Mat4 BlendBones(const SkinWeights& skin, std::span<const Mat4> skinMatrices) {
  Mat4 blended(0);
  for (int i = 0; i < 4; ++i) {
    if (skin.weights[i] == 0 || skin.bones[i] >= skinMatrices.size()) continue;
    blended += skinMatrices[skin.bones[i]] * (skin.weights[i] / 255.0f);
  }
  return blended;
}

}  // namespace

MeshLayout::MeshLayout(const Mesh& mesh) {
  for (const SubMesh& subMesh : mesh.subMeshes) {
    Part& part = parts.emplace_back(MaterialOrPlain(subMesh.material));
    for (uint32_t first = subMesh.firstIndex; first < subMesh.firstIndex + subMesh.indexCount; first += 3) {
      const auto [a, b, c] = TriangleAt(mesh, first, Mat4(1), false);
      for (const Vec3& corner : {a, b, c}) part.bounds.Include(corner);
      if (glm::length(glm::cross(b - a, c - a)) / 2 >= kWallArea) part.walls.push_back(first);
    }
  }
  if (!mesh.lightMap.empty()) lightMap = Content::Get<Texture>(mesh.lightMap);
}

DrawQueue DrawQueue::ForRehearsal(MeshLayouts& layouts) {
  DrawQueue queue(View(Vec3(0), Quat(), Lens()), kInfinity, layouts);
  queue.rehearsal_ = true;
  return queue;
}

std::span<const Vertex> DrawQueue::AddMesh(const Renderer& renderer, const Asset<Mesh>& mesh,
                                           std::span<const Mat4> skinMatrices, const SurfaceOf& surfaceOf) {
  const MeshLayout& layout = layouts_.Get(mesh, [](const Mesh& loaded) { return MeshLayout(loaded); });
  const Mat4& matrix = renderer.Owner().WorldMatrix();
  const bool posed = !skinMatrices.empty() && !mesh->skin.empty();
  const int firstVertex = posed ? static_cast<int>(vertices_.size()) : -1;
  const Bounds whole = (posed ? Pose(*mesh, skinMatrices) : mesh->bounds).Transformed(matrix);

  for (size_t i = 0; i < layout.parts.size(); ++i) {
    const SubMesh& subMesh = mesh->subMeshes[i];
    if (subMesh.indexCount == 0) continue;
    const Surface surface = surfaceOf(subMesh, *layout.parts[i].material);
    const Bounds bounds = posed ? whole : layout.parts[i].bounds.Transformed(matrix);
    if (!Shows(surface, bounds)) continue;
    // A posed mesh's triangles are no longer where its layout found them.
    const std::span<const uint32_t> walls = posed ? std::span<const uint32_t>() : layout.parts[i].walls;
    items_.push_back({surface, &renderer, matrix, bounds, whole, mesh, layout.lightMap, firstVertex, subMesh.firstIndex,
                      subMesh.indexCount, walls});
  }
  return posed ? std::span<const Vertex>(vertices_).subspan(firstVertex) : mesh->vertices;
}

void DrawQueue::AddQuads(const Renderer& renderer, const Surface& surface, std::span<const Vertex> corners) {
  const std::array<Vertex, 4> sample{};
  if (rehearsal_) corners = sample;
  const size_t quads = std::min(corners.size() / 4, kMostQuads);
  if (quads == 0) return;
  Bounds bounds;
  for (const Vertex& corner : corners) bounds.Include(corner.position);
  if (!Shows(surface, bounds)) return;

  items_.push_back({.surface = surface,
                    .renderer = &renderer,
                    .bounds = bounds,
                    .litBounds = bounds,
                    .firstVertex = static_cast<int>(vertices_.size()),
                    .indexCount = static_cast<uint32_t>(quads * 6)});
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void DrawQueue::RemoveItemsThatShow(const Asset<Texture>& texture) {
  std::erase_if(items_, [&](const DrawItem& item) { return item.surface.texture == texture; });
}

void DrawQueue::CullHidden() {
  DepthGrid grid(view_);
  for (const DrawItem& item : items_) {
    if (item.surface.blend != Blend::kOpaque || item.walls.empty()) continue;
    const Mat4 toGrid = grid.ToGrid(item.matrix);
    const bool mirrored = item.IsMirrored();
    for (const uint32_t first : item.walls) grid.AddWall(TriangleAt(*item.mesh, first, toGrid, mirrored));
  }
  for (DrawItem& item : items_) {
    if (item.lightMap) {
      KeepVisibleTriangles(item, grid);
    } else if (!item.surface.onTop) {
      item.region = grid.VisibleRegion(item.bounds, FarthestFor(item.surface));
    }
  }
  std::erase_if(items_, [](const DrawItem& item) { return item.region.IsEmpty(); });
}

void DrawQueue::Sort() {
  const Vec3& eye = view_.Position();
  for (DrawItem& item : items_) {
    // By the far corner, so that a room's walls, whose bounds hold the camera, come after what stands in the room.
    const Vec3 farCorner = glm::max(glm::abs(item.bounds.min - eye), glm::abs(item.bounds.max - eye));
    item.distance = item.surface.IsBlended() ? -Distance(item.litBounds.Center(), eye) : glm::length(farCorner);
  }
  std::ranges::stable_sort(items_, {}, [](const DrawItem& item) {
    const Surface& surface = item.surface;
    return std::tuple(surface.IsBlended(), surface.onTop, !surface.stains, item.distance);
  });
}

std::span<const DrawItem> DrawQueue::SolidItems() const {
  return {items_.begin(), std::ranges::find_if(items_, &Surface::IsBlended, &DrawItem::surface)};
}

bool DrawQueue::Shows(const Surface& surface, const Bounds& bounds) const {
  const Vec3& eye = view_.Position();
  return Distance(glm::clamp(eye, bounds.min, bounds.max), eye) <= FarthestFor(surface) && Sees(bounds);
}

void DrawQueue::KeepVisibleTriangles(DrawItem& item, const DepthGrid& grid) {
  const Mesh& mesh = *item.mesh;
  const Mat4 toGrid = grid.ToGrid(item.matrix);
  const bool mirrored = item.IsMirrored();
  const float farthest = FarthestFor(item.surface);
  const auto firstKept = static_cast<uint32_t>(indices_.size());
  item.region = {};
  for (uint32_t first = item.firstIndex; first < item.firstIndex + item.indexCount; first += 3) {
    Region region = grid.VisibleRegion(TriangleAt(mesh, first, toGrid, mirrored), farthest);
    if (item.surface.twoSided) region.Include(grid.VisibleRegion(TriangleAt(mesh, first, toGrid, !mirrored), farthest));
    if (region.IsEmpty()) continue;
    item.region.Include(region);
    indices_.insert(indices_.end(), mesh.indices.begin() + first, mesh.indices.begin() + first + 3);
  }
  item.queueIndices = true;
  item.firstIndex = firstKept;
  item.indexCount = static_cast<uint32_t>(indices_.size()) - firstKept;
}

Bounds DrawQueue::Pose(const Mesh& mesh, std::span<const Mat4> skinMatrices) {
  Bounds bounds;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Mat4 bones = BlendBones(mesh.skin[i], skinMatrices);
    Vertex& vertex = vertices_.emplace_back(mesh.vertices[i]);
    vertex.position = bones * Vec4(vertex.position, 1);
    vertex.normal = Mat3(bones) * vertex.normal;
    bounds.Include(vertex.position);
  }
  return bounds;
}

}  // namespace kessfall
