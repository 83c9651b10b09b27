#pragma once

#include <compare>
#include <string>

#include "platform/render/gl/coverage.h"

namespace kessfall::gl {

/// What sets one surface shader apart from another. Each is compiled for just what it needs, because a software
/// renderer runs both sides of a branch.
struct SurfaceFeatures {
  Coverage coverage = Coverage::kSolid;
  bool lightMap = false;
  int lights = 0;
  bool gloss = false;

  auto operator<=>(const SurfaceFeatures&) const = default;
};

std::string SurfaceShader(const SurfaceFeatures& features);

}  // namespace kessfall::gl
