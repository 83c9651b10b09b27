#pragma once

#include <vector>

#include "platform/render/mesh.h"

namespace kessfall {

/// Appends the corners of a quad that shows a whole texture. `right` and `up` reach from its centre to its edges.
inline void AppendQuad(std::vector<Vertex>& corners, const Vec3& center, const Vec3& right, const Vec3& up,
                       const Color& color = kWhite) {
  const Pixel bytes(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f);
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    corners.push_back({.position = center + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y), .uv = uv, .color = bytes});
  }
}

}  // namespace kessfall
