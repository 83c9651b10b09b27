#pragma once

#include <string_view>

#include "platform/render/mesh_renderer.h"

namespace kessfall {

/// Shows a mesh bent by the nearest `Animator` on or above its object. The pose is worked out only for a picture that
/// may show it, so the mesh's bounds must hold every pose. Where it is seen small, it shows the coarser mesh that is
/// baked beside its own, if there is one.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  /// Names the coarser mesh: "figures/guard.far" beside "figures/guard".
  static constexpr std::string_view kFarSuffix = ".far";

  /// How dark a patch it leaves on the floor, which is taken to be level with its object's origin.
  float shadow = 0.6f;

  void Submit(DrawQueue& queue) const override;
  void Describe(Fields& fields) override;

 private:
  /// The mesh for this view.
  const Asset<Mesh>& Shown(const DrawQueue& queue) const;
  void SubmitShadow(DrawQueue& queue, const Bounds& footprint) const;

  mutable Asset<Mesh> farOf_;  ///< The mesh whose coarser one `far_` is.
  mutable Asset<Mesh> far_;
};

}  // namespace kessfall
