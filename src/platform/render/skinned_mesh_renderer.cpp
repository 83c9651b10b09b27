#include "platform/render/skinned_mesh_renderer.h"

#include "platform/animation/animator.h"

namespace kessfall {

KESSFALL_COMPONENT(SkinnedMeshRenderer);

std::span<const Mat4> SkinnedMeshRenderer::SkinMatrices() const {
  const Ref<Animator> animator = GetComponentInParent<Animator>();
  return animator ? animator->SkinMatrices() : std::span<const Mat4>();
}

}  // namespace kessfall
