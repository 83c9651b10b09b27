#include "platform/render/draw_queue.h"

#include <algorithm>
#include <tuple>

#include "platform/core/log.h"
#include "platform/core/work_share.h"
#include "platform/render/renderer.h"

namespace kessfall {
namespace {

/// What one thread takes at a time: the indices of the triangles to test, and the walls. Each is about a tenth of a
/// millisecond's work.
constexpr uint32_t kRunIndices = 3 * 512;
constexpr size_t kRunWalls = 1024;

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
  // The walls and the triangles of light-mapped meshes are shared out in runs among threads. Each thread's walls go
  // into a grid of its own, and a sample of the whole is the nearest of them, whatever the order of the walls.
  WorkShare& share = WorkShare::ForFrames();
  DepthGrid grid(view_);
  std::vector<std::span<const uint32_t>> wallRuns;
  std::vector<size_t> wallItems;
  for (size_t i = 0; i < items_.size(); ++i) {
    const DrawItem& item = items_[i];
    if (item.surface.blend != Blend::kOpaque) continue;
    for (size_t first = 0; first < item.walls.size(); first += kRunWalls) {
      wallRuns.push_back(item.walls.subspan(first, std::min(kRunWalls, item.walls.size() - first)));
      wallItems.push_back(i);
    }
  }
  std::vector<DepthGrid> grids(wallRuns.empty() ? 0 : share.Workers(), grid);
  share.For(wallRuns.size(), [&](size_t i, unsigned worker) {
    const DrawItem& item = items_[wallItems[i]];
    const Mat4 toGrid = grid.ToGrid(item.matrix);
    const bool mirrored = item.IsMirrored();
    for (const uint32_t first : wallRuns[i]) grids[worker].AddWall(TriangleAt(*item.mesh, first, toGrid, mirrored));
  });
  for (const DepthGrid& part : grids) grid.Include(part);

  // Light-mapped meshes are tested triangle by triangle, and the rest by their bounds.
  std::vector<TriangleRun> runs;
  std::vector<size_t> boxed;
  for (size_t i = 0; i < items_.size(); ++i) {
    const DrawItem& item = items_[i];
    if (!item.lightMap) {
      if (!item.surface.onTop) boxed.push_back(i);
      continue;
    }
    const uint32_t end = item.firstIndex + item.indexCount;
    for (uint32_t first = item.firstIndex; first < end; first += kRunIndices) {
      runs.push_back({.item = i, .firstIndex = first, .endIndex = std::min(first + kRunIndices, end)});
    }
  }
  std::vector<Region> boxRegions(boxed.size());
  share.For(runs.size() + boxed.size(), [&](size_t i, unsigned) {
    if (i < runs.size()) return KeepVisibleTriangles(runs[i], grid);
    const DrawItem& item = items_[boxed[i - runs.size()]];
    boxRegions[i - runs.size()] = grid.VisibleRegion(item.bounds, FarthestFor(item.surface));
  });
  for (size_t i = 0; i < boxed.size(); ++i) items_[boxed[i]].region = boxRegions[i];

  auto run = runs.begin();
  for (size_t i = 0; i < items_.size(); ++i) {
    DrawItem& item = items_[i];
    if (item.lightMap) {
      const auto firstKept = static_cast<uint32_t>(indices_.size());
      item.region = {};
      for (; run != runs.end() && run->item == i; ++run) {
        item.region.Include(run->region);
        indices_.insert(indices_.end(), run->kept.begin(), run->kept.end());
      }
      item.queueIndices = true;
      item.firstIndex = firstKept;
      item.indexCount = static_cast<uint32_t>(indices_.size()) - firstKept;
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

void DrawQueue::KeepVisibleTriangles(TriangleRun& run, const DepthGrid& grid) const {
  const DrawItem& item = items_[run.item];
  const Mesh& mesh = *item.mesh;
  const Mat4 toGrid = grid.ToGrid(item.matrix);
  const bool mirrored = item.IsMirrored();
  const float farthest = FarthestFor(item.surface);
  // The runs lie side by side, and other threads work on the next ones: what this one finds is kept apart until the
  // end.
  Region seen;
  std::vector<uint32_t> kept;
  for (uint32_t first = run.firstIndex; first < run.endIndex; first += 3) {
    Region region = grid.VisibleRegion(TriangleAt(mesh, first, toGrid, mirrored), farthest);
    if (item.surface.twoSided) region.Include(grid.VisibleRegion(TriangleAt(mesh, first, toGrid, !mirrored), farthest));
    if (region.IsEmpty()) continue;
    seen.Include(region);
    kept.insert(kept.end(), mesh.indices.begin() + first, mesh.indices.begin() + first + 3);
  }
  run.region = seen;
  run.kept = std::move(kept);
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
