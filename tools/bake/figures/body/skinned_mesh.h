#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/render/mesh.h"

namespace kessfall::bake {

inline constexpr int kFullWeight = 255;

struct SkinnedVertex {
  Vertex vertex;
  SkinWeights skin;
};

/// The four bones with the largest of these shares.
SkinWeights StrongestBones(std::span<const float> shares);

Vec3 PosedPosition(const Mesh& mesh, size_t vertex, std::span<const Mat4> skinMatrices);

/// The same figure with about `share` of its triangles, for where it is seen small. Its seams between materials stay
/// closed, and it keeps only the vertices that it uses.
Mesh Coarsened(const Mesh& mesh, float share);

/// Gathers a figure's triangles into one mesh.
class SkinnedMeshBuilder {
 public:
  void Add(const std::string& material, const std::array<SkinnedVertex, 3>& triangle);
  /// Its bounds hold every pose of every clip.
  Mesh Build(const ClipSet& rig) const;

 private:
  std::map<std::string, std::vector<SkinnedVertex>> corners_;  ///< By material.
};

}  // namespace kessfall::bake
