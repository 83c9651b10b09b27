#pragma once

#include "platform/render/mesh_renderer.h"

namespace kessfall {

/// Shows a mesh bent by the nearest `Animator` on or above its object. The pose is worked out only for a picture that
/// may show it, so the mesh's bounds must hold every pose.
class SkinnedMeshRenderer : public MeshRenderer {
 private:
  std::span<const Mat4> SkinMatrices() const override;
};

}  // namespace kessfall
