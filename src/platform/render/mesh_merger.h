#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/mesh.h"

namespace kessfall {

/// Joins copies of meshes that never move into one, which takes a single draw call for each material.
class MeshMerger {
 public:
  /// The mesh has no skin and no light map, and `pose` does not mirror it.
  void Add(const Mesh& mesh, const Mat4& pose);
  Mesh Build() const;

 private:
  std::vector<Vertex> vertices_;
  std::map<std::string, std::vector<uint32_t>> indices_;  ///< By material.
};

}  // namespace kessfall
