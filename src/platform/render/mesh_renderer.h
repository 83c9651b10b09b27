#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace kessfall {

/// Shows a mesh: by its light map if it has one, and otherwise by the nearest `Light`s.
class MeshRenderer : public Renderer {
 public:
  Asset<Mesh> mesh;
  std::map<std::string, Asset<Material>> materials;  ///< Each replaces the mesh's material of that name.
  Asset<Material> material;                          ///< Replaces all the others.
  Asset<Texture> texture;                            ///< Replaces the texture of every material.
  std::optional<Bounds> bounds;  ///< What counts as seen, in place of the mesh's bounds. It needs no mesh.

  /// The material that a part of the mesh is shown in.
  Asset<Material> MaterialOf(const SubMesh& subMesh) const;

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) const override;
  void Describe(Fields& fields) override;

 protected:
  bool MayShowIn(const DrawQueue& queue) const;
  /// As `DrawQueue::AddMesh`, of `shown` in place of `mesh` if it is given.
  std::span<const Vertex> SubmitMesh(DrawQueue& queue, std::span<const Mat4> skinMatrices,
                                     const Asset<Mesh>& shown = nullptr) const;

 private:
  /// Null if the mesh's own material stands.
  const Asset<Material>* Replacement(const SubMesh& subMesh) const;
};

}  // namespace kessfall
