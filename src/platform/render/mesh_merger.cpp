/*
 * Bakes the pose of each added mesh into copies of its vertices and gathers its indices by
 * material, so that Build can lay the triangles of each material out as one run.
 */
#include "platform/render/mesh_merger.h"

#include <span>

namespace kessfall {

void MeshMerger::Add(const Mesh& mesh, const Mat4& pose) {
  const auto firstVertex = static_cast<uint32_t>(vertices_.size());
  // The inverse transpose keeps normals at right angles to the surface under uneven scale; a pose
  // that flattens an axis has no inverse.
  const Mat3 normalPose = glm::transpose(glm::inverse(Mat3(pose)));
  for (Vertex vertex : mesh.vertices) {
    vertex.position = pose * Vec4(vertex.position, 1);
    vertex.normal = Normalized(normalPose * vertex.normal);
    vertices_.push_back(vertex);
  }
  for (const SubMesh& subMesh : mesh.subMeshes) {
    std::vector<uint32_t>& merged = indices_[subMesh.material];
    for (const uint32_t index : std::span(mesh.indices).subspan(subMesh.firstIndex, subMesh.indexCount)) {
      // Indices count from the start of the merged vertices: with 100 already there, the new
      // mesh's index 2 becomes 102.
      merged.push_back(firstVertex + index);
    }
  }
}

Mesh MeshMerger::Build() const {
  Mesh mesh;
  mesh.vertices = vertices_;
  for (const Vertex& vertex : vertices_) mesh.bounds.Include(vertex.position);
  for (const auto& [material, indices] : indices_) {
    mesh.subMeshes.push_back(
        {material, static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(indices.size())});
    mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
  }
  return mesh;
}

}  // namespace kessfall
