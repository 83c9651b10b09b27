#pragma once

#include <functional>
#include <optional>

#include "bake/textures/placement.h"
#include "platform/content/data.h"

namespace kessfall::bake {

/// What a layer is made of (a noise, a pattern, a shape or a text): a value from 0 to 1 for any pixel.
struct LayerSource {
  std::function<Plane(const PixelArea&)> fill;
  /// Beyond this it is 0. Without one it is endless, and repeats with the picture.
  std::optional<PixelArea> reach;
};

// Each reads the key of its own name from `layer`; docs/content/materials.md lists what they take.

LayerSource NoiseSource(const Data& layer, const Placement& placement);
LayerSource CellsSource(const Data& layer, const Placement& placement);

LayerSource TilesSource(const Data& layer, const Placement& placement);
LayerSource StripesSource(const Data& layer, const Placement& placement);
LayerSource AcrossSource(const Data& layer, const Placement& placement);
LayerSource DownSource(const Data& layer, const Placement& placement);

LayerSource RectSource(const Data& layer, const Placement& placement);
LayerSource CircleSource(const Data& layer, const Placement& placement);
LayerSource EllipseSource(const Data& layer, const Placement& placement);
LayerSource ArcSource(const Data& layer, const Placement& placement);
LayerSource LineSource(const Data& layer, const Placement& placement);
LayerSource PolygonSource(const Data& layer, const Placement& placement);

LayerSource TextSource(const Data& layer, const Placement& placement);

/// A source without an end, from its value at any point of the picture.
LayerSource EndlessSource(auto valueAt) {
  return {[valueAt](const PixelArea& area) { return Plane::Of(area, valueAt); }};
}

}  // namespace kessfall::bake
