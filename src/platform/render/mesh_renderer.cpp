/*
 * Puts a mesh into a draw queue if its bounds are in view, and settles which material each part is
 * drawn in. Submit asks MayShowIn first, which also rules out a missing mesh, and then SubmitMesh,
 * whose callback looks up a Replacement for a part. MaterialOf uses the same lookup, so its answer
 * agrees with the picture.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/draw_queue.h"

namespace kessfall {

KESSFALL_COMPONENT(MeshRenderer);

Asset<Material> MeshRenderer::MaterialOf(const SubMesh& subMesh) const {
  const Asset<Material>* replacement = Replacement(subMesh);
  return replacement ? *replacement : Content::Find<Material>(subMesh.material);
}

Bounds MeshRenderer::WorldBounds() const {
  if (!bounds && !mesh) return {};
  return (bounds ? *bounds : mesh->bounds).Transformed(Owner().WorldMatrix());
}

void MeshRenderer::Submit(DrawQueue& queue) const {
  if (MayShowIn(queue)) SubmitMesh(queue, {});
}

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("mesh", mesh);
  fields.Optional("materials", materials);
  fields.Optional("material", material);
  fields.Optional("texture", texture);
  fields.Optional("bounds", bounds);
}

bool MeshRenderer::MayShowIn(const DrawQueue& queue) const {
  // Goes by the mesh's own bounds even where `bounds` is set; that one only changes WorldBounds.
  return mesh && queue.Sees(mesh->bounds.Transformed(Owner().WorldMatrix()));
}

std::span<const Vertex> MeshRenderer::SubmitMesh(DrawQueue& queue, std::span<const Mat4> skinMatrices,
                                                 const Asset<Mesh>& shown) const {
  return queue.AddMesh(*this, shown ? shown : mesh, skinMatrices, [this](const SubMesh& subMesh, const Material& own) {
    const Asset<Material>* replacement = Replacement(subMesh);
    return Surface(replacement ? **replacement : own, texture);
  });
}

// `material` wins over the map, and a map entry that holds no asset counts as absent. The pointer
// leads into this component's own fields, so it must not outlive a change to them.
const Asset<Material>* MeshRenderer::Replacement(const SubMesh& subMesh) const {
  if (material) return &material;
  const auto found = materials.find(subMesh.material);
  return found != materials.end() && found->second ? &found->second : nullptr;
}

}  // namespace kessfall
