#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace kessfall {

/// A light map's texel, once made linear, times this is the light on the surface; 1 shows the surface's own colour.
inline constexpr float kLightMapRange = 4;

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Vec2 lightUv;
  Pixel color{255};  ///< sRGB; multiplies the material's.
};

/// The bones that move a vertex; the weights add up to 255.
struct SkinWeights {
  glm::u8vec4 bones;
  glm::u8vec4 weights;
};

/// A run of a mesh's triangles that share a material.
struct SubMesh {
  std::string material;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;

  void Serialize(auto& archive) { archive(material, firstIndex, indexCount); }
};

/// Triangles to draw or collide with. The front of the triangle (a, b, c) is where cross(b - a, c - a) points.
struct Mesh {
  static constexpr AssetKind kKind{"mesh", "meshes", ".mesh"};

  std::vector<Vertex> vertices;
  std::vector<SkinWeights> skin;  ///< One for each vertex, or none.
  std::vector<uint32_t> indices;
  std::vector<SubMesh> subMeshes;
  Bounds bounds;
  std::string lightMap;  ///< The texture that `lightUv` looks into; empty for a mesh lit at run time.

  void Serialize(auto& archive) { archive(vertices, skin, indices, subMeshes, bounds, lightMap); }
};

}  // namespace kessfall
