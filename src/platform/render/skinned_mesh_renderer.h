#pragma once

#include "platform/render/mesh_renderer.h"

namespace kessfall {

/// Shows a mesh bent by the nearest `Animator` on or above its object. The pose is worked out only for a picture that
/// may show it, so the mesh's bounds must hold every pose.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  /// How dark a patch it leaves on the floor, which is taken to be level with its object's origin.
  float shadow = 0.6f;

  void Submit(DrawQueue& queue) const override;
  void Describe(Fields& fields) override;

 private:
  void SubmitShadow(DrawQueue& queue, const Bounds& footprint) const;
};

}  // namespace kessfall
