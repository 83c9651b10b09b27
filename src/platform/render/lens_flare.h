#pragma once

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/view.h"

namespace kessfall {

/// The halo round a lamp. It forms in the eye, so no wall cuts into it, and it goes when a collider hides the lamp.
/// `color` is free for flicker.
class LensFlare : public Renderer {
 public:
  Color tint = kWhite;  ///< The lamp's own colour.
  float size = 2.5f;    ///< Across, in the world.
  float intensity = 1;

  Bounds WorldBounds() const override { return Bounds::Around(Position(), Vec3(size)); }
  void Submit(DrawQueue& queue) const override;
  void Describe(Fields& fields) override;

 private:
  /// How much of the lamp is in plain sight, from 0 to 1.
  float Exposure(const View& view) const;
};

}  // namespace kessfall
