#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/geometry/shape.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace kessfall::bake {

/// What a surface is made of: a baked material, and the vertex colour that tints it.
struct Finish {
  Asset<Material> material;
  Color color = kWhite;

  void Describe(Fields& fields) {
    fields.Required("material", material);
    fields.Optional("color", color);
  }
};

/// Gathers triangles into a mesh with one sub-mesh for each material. A pose may scale and mirror.
class MeshBuilder {
 public:
  /// Tiles the texture by the material's `tileSize`.
  void Add(const Shape& shape, const Finish& finish, const Mat4& pose = Mat4(1));
  void Add(const Mesh& mesh, const Mat4& pose = Mat4(1));
  void AddTriangle(const std::string& material, const Vertex& a, const Vertex& b, const Vertex& c);

  /// Equal vertices are shared.
  Mesh Build() const;

 private:
  void AddPosed(const std::string& material, std::vector<Vertex> corners, const Mat4& pose);

  std::map<std::string, std::vector<Vertex>> triangles_;  ///< Three corners each, by material.
};

Pixel ToPixel(const Color& color);
Color ToColor(const Pixel& pixel);

/// Halves edges until none is longer than `longest`, so that what is stored at the vertices can vary over a face.
Mesh Subdivided(const Mesh& mesh, float longest);

}  // namespace kessfall::bake
