#pragma once

#include "platform/render/gl/handle.h"

namespace kessfall::gl {

/// How a surface's colour meets what is behind it.
enum class Coverage { kSolid, kCutout, kAlpha, kAdditive, kStain };

inline void SetCoverage(Coverage coverage) {
  const bool blended = coverage != Coverage::kSolid && coverage != Coverage::kCutout;
  SetEnabled(GL_BLEND, blended);
  glDepthMask(!blended);
  // Decals lie in the surface that they mark.
  SetEnabled(GL_POLYGON_OFFSET_FILL, blended);
  glPolygonOffset(-1, -2);
  // The target's alpha stays 1, since a camera's texture may be shown as an image.
  if (coverage == Coverage::kAlpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  if (coverage == Coverage::kAdditive) glBlendFunc(GL_ONE, GL_ONE);
  if (coverage == Coverage::kStain) glBlendFunc(GL_DST_COLOR, GL_ZERO);
}

}  // namespace kessfall::gl
