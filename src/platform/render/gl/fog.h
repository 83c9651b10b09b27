#pragma once

#include <string_view>

#include "platform/render/atmosphere.h"
#include "platform/render/gl/program.h"

namespace kessfall::gl {

/// GLSL. The fade is eased, because a straight ramp of light would seem to end in a wall.
inline constexpr std::string_view kFogShader = R"(
uniform vec3 fogColor;
uniform vec2 fog;

// What the fog leaves of a surface at this distance from the eye.
float Clearness(float range) { return smoothstep(0.0, 1.0, fog.x - fog.y * range); }
)";

inline void SetFog(const Program& program, bool fogged) {
  const Atmosphere& atmosphere = Atmosphere::Current();
  const float depth = std::max(atmosphere.fogEnd - atmosphere.fogStart, 0.001f);
  program.Set("fog", atmosphere.fog && fogged ? Vec2(atmosphere.fogEnd, 1) / depth : Vec2(1, 0));
  program.Set("fogColor", Vec3(atmosphere.fogColor.ToLinear()));
}

}  // namespace kessfall::gl
