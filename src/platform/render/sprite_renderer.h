#pragma once

#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace kessfall {

/// Which way a sprite's picture faces: along its object's +z, along its +y, or always at the camera.
enum class Facing { kForward, kUp, kCamera };

constexpr auto EnumNames(Facing) { return std::array{"forward", "up", "camera"}; }

/// Shows a flat picture around its object's origin: a decal, a glint, a shadow on a wall.
class SpriteRenderer : public Renderer {
 public:
  Asset<Texture> sprite;     ///< Replaces the material's texture.
  Asset<Material> material;  ///< With none, the sprite is blended by its alpha.
  Vec2 size{1};
  Facing facing = Facing::kForward;
  bool stain = false;  ///< Darkens the surface behind it instead of covering it, and so shares its light and shade.

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) const override;
  void Describe(Fields& fields) override;

 private:
  /// In the world, from the centre to the right edge and to the top; as if it faced forward when it faces the camera.
  std::pair<Vec3, Vec3> Axes() const;
};

}  // namespace kessfall
