/*
 * Shows a sprite, a material or both on a single quad, which either follows its object's axes or
 * turns to the camera. Axes gives the reach from centre to edges in the world; WorldBounds sizes
 * its box by it and Submit builds the corners from it.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_queue.h"
#include "platform/render/quads.h"

namespace kessfall {

KESSFALL_COMPONENT(SpriteRenderer);

Bounds SpriteRenderer::WorldBounds() const {
  const auto [right, up] = Axes();
  // A quad that turns to the camera can lie any way, so its box reaches a corner's distance in all
  // directions: 6 by 8 units, unscaled, give a box 10 wide.
  const Vec3 extent = facing == Facing::kCamera ? Vec3(glm::length(right + up)) : glm::abs(right) + glm::abs(up);
  return Bounds::Around(Position(), extent * 2.0f);
}

void SpriteRenderer::Submit(DrawQueue& queue) const {
  if ((!sprite && !material) || !queue.Sees(WorldBounds())) return;
  Surface surface(material ? *material : Material{.blend = Blend::kAlpha}, sprite);
  surface.twoSided = true;
  surface.stains = stain;

  auto [right, up] = Axes();
  if (facing == Facing::kCamera) {
    // Only the lengths of the axes are kept, so the object's scale still counts but its rotation
    // does not.
    right = queue.CurrentView().Right() * glm::length(right);
    up = queue.CurrentView().Up() * glm::length(up);
  }
  std::vector<Vertex> corners;
  AppendQuad(corners, Position(), right, up);
  queue.AddQuads(*this, surface, corners);
}

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("sprite", sprite);
  fields.Optional("material", material);
  fields.Optional("size", size);
  fields.Optional("facing", facing);
  fields.Optional("stain", stain);
}

std::pair<Vec3, Vec3> SpriteRenderer::Axes() const {
  const Mat3 basis(Owner().WorldMatrix());
  const Vec2 half = size / 2.0f;
  if (facing == Facing::kUp) return {basis * kRight * half.x, basis * kForward * half.y};
  // Whoever looks at the front of a thing has its left on their right.
  return {basis * -kRight * half.x, basis * kUp * half.y};
}

}  // namespace kessfall
