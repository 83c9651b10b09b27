#pragma once

#include <span>
#include <string_view>

#include "bake/textures/source.h"

namespace kessfall::bake {

/// The source that a layer or a mask names, after its `warp`, `blur` and `levels`; 1 everywhere if it names none.
/// Fails on a key that is neither one of these, nor the source's, nor among `otherKeys`.
LayerSource ReadCoverage(const Data& layer, const Placement& placement, std::span<const std::string_view> otherKeys);

/// The product of `masks`, which is one mask, a list of them, or null.
Plane FillMask(const Data& masks, const Placement& placement, const PixelArea& area);

/// `placement` with the layer's own `at`, `scale`, `rotate` and `seed`.
Placement Place(const Data& layer, const Placement& placement);

}  // namespace kessfall::bake
