/*
 * Packs bone weights into bytes, gathers loose triangles into one indexed mesh and derives a
 * coarser mesh from it. `Build` merges equal corners material by material, then poses the finished
 * vertices to find the bounds. `Coarsened` works on such a mesh and takes over its bounds, so it
 * needs no rig. Throughout, `skin` runs parallel to `vertices`, and weights fill their slots from
 * the front in descending order.
 */
#include "bake/figures/body/skinned_mesh.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <numeric>

namespace kessfall::bake {
namespace {

constexpr size_t kFramesBetweenBounds = 3;
/// How far, as a share of the figure's size, the coarse surface may stray from the fine one.
constexpr float kMostCoarseError = 0.03f;

// Poses every vertex at rest, at every third frame of each clip and at its last frame, which the
// stride may miss. A clip must have at least one frame.
Bounds BoundsOfAllPoses(const Mesh& mesh, const ClipSet& rig) {
  Bounds bounds;
  const auto include = [&](const Pose& pose) {
    const std::vector<Mat4> matrices = rig.skeleton.SkinMatrices(rig.skeleton.ToFigureSpace(pose));
    for (size_t i = 0; i < mesh.vertices.size(); ++i) bounds.Include(PosedPosition(mesh, i, matrices));
  };
  include(rig.skeleton.RestPose());
  for (const AnimationClip& clip : rig.clips) {
    for (size_t frame = 0; frame < clip.frames.size(); frame += kFramesBetweenBounds) include(clip.frames[frame]);
    include(clip.frames.back());
  }
  return bounds;
}

}  // namespace

SkinWeights StrongestBones(std::span<const float> shares) {
  std::vector<int> order(shares.size());
  std::iota(order.begin(), order.end(), 0);
  // The stable sort gives equal shares to the lower bone first, so the result is repeatable.
  std::ranges::stable_sort(order, std::greater(), [&](int bone) { return shares[bone]; });
  order.resize(std::min<size_t>(order.size(), 4));
  float total = 0;
  for (const int bone : order) total += shares[bone];

  // All slots start out naming the strongest bone, so unused ones still hold a valid index. At
  // least one share is required, and bone indices have to fit in a byte.
  SkinWeights skin{glm::u8vec4(order[0]), {kFullWeight, 0, 0, 0}};
  for (size_t slot = 1; slot < order.size(); ++slot) {
    // Rounds down and leaves the remainder to the strongest bone, so the bytes add up to exactly
    // 255. Shares of 0.6, 0.3 and 0.1 become 154, 76 and 25.
    skin.weights[slot] = static_cast<uint8_t>(shares[order[slot]] / total * kFullWeight);
    skin.weights[0] -= skin.weights[slot];
    if (skin.weights[slot] > 0) skin.bones[slot] = order[slot];
  }
  return skin;
}

Vec3 PosedPosition(const Mesh& mesh, size_t vertex, std::span<const Mat4> skinMatrices) {
  const SkinWeights& skin = mesh.skin[vertex];
  Vec4 sum(0);
  // Stopping at the first 0 is right only because no used slot follows an empty one.
  for (int slot = 0; slot < 4 && skin.weights[slot] > 0; ++slot) {
    sum += skinMatrices[skin.bones[slot]] * Vec4(mesh.vertices[vertex].position, 1) * float(skin.weights[slot]);
  }
  return sum / float(kFullWeight);
}

void SkinnedMeshBuilder::Add(const std::string& material, const std::array<SkinnedVertex, 3>& triangle) {
  std::ranges::copy(triangle, std::back_inserter(corners_[material]));
}

Mesh Coarsened(const Mesh& mesh, float share) {
  Mesh coarse{.bounds = mesh.bounds, .lightMap = mesh.lightMap};
  // Maps each old vertex to its new index, with `UINT32_MAX` for one not yet used. It spans all
  // parts, so a vertex they share is copied once.
  std::vector<uint32_t> kept(mesh.vertices.size(), UINT32_MAX);
  // Corners that only a seam of the texture or of the normals splits would otherwise count as edges to keep.
  std::vector<uint32_t> welded(mesh.indices.size());
  // Compares just the first `sizeof(Vec3)` bytes of each vertex, so the position must stay the
  // first member of `Vertex`.
  meshopt_generateShadowIndexBuffer(welded.data(), mesh.indices.data(), mesh.indices.size(), mesh.vertices.data(),
                                    mesh.vertices.size(), sizeof(Vec3), sizeof(Vertex));
  for (const SubMesh& part : mesh.subMeshes) {
    std::vector<uint32_t> indices(part.indexCount);
    // Rounds down to whole triangles: a fifth of 102 indices is 20, which becomes 18.
    const auto target = static_cast<size_t>(static_cast<float>(part.indexCount) * share) / 3 * 3;
    // Each part is simplified alone, so its border is locked to keep it in line with its
    // neighbours. That and the error limit can leave more triangles than the target.
    indices.resize(meshopt_simplify(indices.data(), &welded[part.firstIndex], part.indexCount,
                                    &mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(Vertex), target,
                                    kMostCoarseError, meshopt_SimplifyLockBorder, nullptr));
    // Must come before the indices are appended, as their count so far is where this part starts.
    coarse.subMeshes.push_back({part.material, uint32_t(coarse.indices.size()), uint32_t(indices.size())});
    for (const uint32_t index : indices) {
      if (kept[index] == UINT32_MAX) {
        kept[index] = static_cast<uint32_t>(coarse.vertices.size());
        coarse.vertices.push_back(mesh.vertices[index]);
        if (!mesh.skin.empty()) coarse.skin.push_back(mesh.skin[index]);
      }
      coarse.indices.push_back(kept[index]);
    }
  }
  return coarse;
}

Mesh SkinnedMeshBuilder::Build(const ClipSet& rig) const {
  Mesh mesh;
  for (const auto& [material, corners] : corners_) {
    std::vector<uint32_t> indices(corners.size());
    // Without an index buffer the remap has one entry for each corner, so it doubles as the index
    // list. Corners merge only if all their bytes agree, skin included.
    const size_t count = meshopt_generateVertexRemap(indices.data(), nullptr, corners.size(), corners.data(),
                                                     corners.size(), sizeof(SkinnedVertex));
    const size_t first = mesh.vertices.size();
    mesh.vertices.resize(first + count);
    mesh.skin.resize(first + count);
    for (size_t i = 0; i < corners.size(); ++i) {
      mesh.vertices[first + indices[i]] = corners[i].vertex;
      mesh.skin[first + indices[i]] = corners[i].skin;
    }
    meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), count);
    mesh.subMeshes.push_back({material, uint32_t(mesh.indices.size()), uint32_t(indices.size())});
    // The indices count from 0 within each material, as the cache optimizer expects, and are
    // shifted to the shared vertex list only here.
    for (const uint32_t index : indices) mesh.indices.push_back(first + index);
  }
  mesh.bounds = BoundsOfAllPoses(mesh, rig);
  return mesh;
}

}  // namespace kessfall::bake
