#pragma once

#include "platform/render/camera.h"

namespace kessfall {

/// All that a picture takes from its camera.
struct Viewpoint {
  /// Where `camera` stands.
  explicit Viewpoint(const Camera& camera) : Viewpoint(camera, camera.CurrentView()) {}
  /// With the settings of `camera`, from somewhere else.
  Viewpoint(const Camera& camera, const View& from)
      : view(from),
        background(camera.background),
        clearColor(camera.clearColor),
        layers(camera.layers),
        effects(camera.effects) {}

  View view;
  Background background;
  Color clearColor;
  LayerMask layers;
  ImageEffects effects;
};

}  // namespace kessfall
