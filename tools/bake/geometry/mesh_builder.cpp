/*
 * Collects loose triangles by material and packs them into an indexed mesh. Shapes are cut into
 * triangles and meshes are unpacked from their indices, then both are posed and gathered in the
 * same way. Vertices are merged only when the mesh is built, so adding needs no lookups.
 * Subdividing runs a finished mesh through a new builder, which merges the halves' common corners
 * again.
 */
#include "bake/geometry/mesh_builder.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

namespace kessfall::bake {
namespace {

Vertex Midway(const Vertex& a, const Vertex& b) {
  // Colours are added as integers because bytes would overflow: 200 and 100 make 300, then 150.
  return {(a.position + b.position) / 2.0f, Normalized(a.normal + b.normal), (a.uv + b.uv) / 2.0f,
          (a.lightUv + b.lightUv) / 2.0f, Pixel((glm::ivec4(a.color) + glm::ivec4(b.color)) / 2)};
}

// Whether an edge is halved depends on its length alone, so the triangles on both sides of it agree.
void AddHalved(MeshBuilder& builder, const std::string& material, std::array<Vertex, 3> corners, float longest) {
  std::array<float, 3> lengths;
  for (int i = 0; i < 3; ++i) lengths[i] = Distance(corners[i].position, corners[(i + 1) % 3].position);
  const auto longestEdge = std::ranges::max_element(lengths);
  // Turns the corners until the longest edge runs from `a` to `b`. With lengths 2, 5 and 3, they
  // become the second, third and first. Rotating, unlike swapping, keeps the winding.
  std::ranges::rotate(corners, corners.begin() + (longestEdge - lengths.begin()));
  const auto& [a, b, c] = corners;
  if (*longestEdge <= longest) {
    builder.AddTriangle(material, a, b, c);
    return;
  }
  const Vertex middle = Midway(a, b);
  // Both halves keep the winding of the whole, and each is measured afresh, since its longest edge
  // may now be another.
  AddHalved(builder, material, {a, middle, c}, longest);
  AddHalved(builder, material, {middle, b, c}, longest);
}

}  // namespace

Pixel ToPixel(const Color& color) {
  // Adding a half makes the cut to whole numbers round to the nearest: 0.5 becomes 128. Clamping
  // first keeps the result within a byte.
  return Pixel(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color ToColor(const Pixel& pixel) { return Color::Bytes(pixel.r, pixel.g, pixel.b, pixel.a); }

void MeshBuilder::Add(const Shape& shape, const Finish& finish, const Mat4& pose) {
  // A picture keeps its coordinates as they are. Otherwise 3 units across a tile of 2 become 1.5
  // repeats.
  const Vec2 tile = shape.isPicture ? Vec2(1) : finish.material->tileSize;
  const Pixel color = ToPixel(finish.color);
  std::vector<Vertex> corners;
  for (const Face& face : shape.faces) {
    // Cuts the face into a fan round its first corner: four corners give 0, 1, 2 and 0, 2, 3. This
    // suits convex faces, and fewer than three corners give nothing.
    for (size_t i = 2; i < face.size(); ++i) {
      for (const Corner& corner : {face[0], face[i - 1], face[i]}) {
        corners.push_back(
            {.position = corner.position, .normal = corner.normal, .uv = corner.uv / tile, .color = color});
      }
    }
  }
  AddPosed(finish.material.Name(), std::move(corners), pose);
}

void MeshBuilder::Add(const Mesh& mesh, const Mat4& pose) {
  for (const SubMesh& part : mesh.subMeshes) {
    std::vector<Vertex> corners;
    for (uint32_t i = 0; i < part.indexCount; ++i) corners.push_back(mesh.vertices[mesh.indices[part.firstIndex + i]]);
    AddPosed(part.material, std::move(corners), pose);
  }
}

void MeshBuilder::AddTriangle(const std::string& material, const Vertex& a, const Vertex& b, const Vertex& c) {
  std::vector<Vertex>& corners = triangles_[material];
  corners.insert(corners.end(), {a, b, c});
}

// `corners` must hold whole triangles: reversing the entire list for a mirror then reverses the
// winding within each one, and merely changes their order.
void MeshBuilder::AddPosed(const std::string& material, std::vector<Vertex> corners, const Mat4& pose) {
  // The inverse transpose keeps normals at right angles to surfaces under uneven scale. It needs a
  // pose that flattens no axis to zero.
  const Mat3 normalPose = glm::transpose(glm::inverse(Mat3(pose)));
  for (Vertex& corner : corners) {
    corner.position = pose * Vec4(corner.position, 1);
    corner.normal = glm::normalize(normalPose * corner.normal);
  }
  // A mirror turns triangles inside out.
  if (glm::determinant(Mat3(pose)) < 0) std::ranges::reverse(corners);
  std::ranges::copy(corners, std::back_inserter(triangles_[material]));
}

Mesh MeshBuilder::Build() const {
  Mesh mesh;
  for (const auto& [material, corners] : triangles_) {
    if (corners.empty()) continue;
    // Has to come before the loop, while the size of `indices` is still the part's first index.
    // Each corner then adds exactly one index.
    mesh.subMeshes.push_back(
        {material, static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(corners.size())});
    // Starts empty for each material, so parts do not share vertices with one another.
    std::unordered_map<std::string_view, uint32_t> indexOfBytes;
    for (const Vertex& corner : corners) {
      // Compares raw bytes, so 0.0 and -0.0 count as different. The views point into `triangles_`,
      // which does not change during the build.
      const std::string_view bytes(reinterpret_cast<const char*>(&corner), sizeof corner);
      const auto [entry, isNew] = indexOfBytes.try_emplace(bytes, static_cast<uint32_t>(mesh.vertices.size()));
      if (isNew) mesh.vertices.push_back(corner);
      mesh.indices.push_back(entry->second);
      mesh.bounds.Include(corner.position);
    }
  }
  return mesh;
}

Mesh Subdivided(const Mesh& mesh, float longest) {
  MeshBuilder builder;
  for (const SubMesh& part : mesh.subMeshes) {
    // Steps through the part's indices a triangle at a time, so their count must be a multiple of
    // three.
    for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
      const auto corner = [&](int which) { return mesh.vertices[mesh.indices[i + which]]; };
      AddHalved(builder, part.material, {corner(0), corner(1), corner(2)}, longest);
    }
  }
  return builder.Build();
}

}  // namespace kessfall::bake
