#pragma once

#include <string_view>

#include "platform/render/atmosphere.h"
#include "platform/render/gl/program.h"

namespace kessfall::gl {

/// GLSL: `PassFog()` for the vertex shader to call, and `fogShade` and `Clearness(range)` for fragments. The fade is
/// eased, because a straight ramp of light would seem to end in a wall.
inline constexpr std::string_view kFogShader = R"(
flat VARYING vec3 fogShade;
flat VARYING vec2 fogFade;

#ifdef VERTEX
uniform vec3 fogColor;
uniform vec2 fog;

void PassFog() {
  fogShade = fogColor;
  fogFade = fog;
}
#else
// What the fog leaves of a surface at this distance from the eye.
float Clearness(float range) { return smoothstep(0.0, 1.0, fogFade.x - fogFade.y * range); }
#endif
)";

inline void SetFog(const Program& program, bool fogged) {
  const Atmosphere& atmosphere = Atmosphere::Current();
  const float depth = std::max(atmosphere.fogEnd - atmosphere.fogStart, 0.001f);
  program.Set("fog", atmosphere.fog && fogged ? Vec2(atmosphere.fogEnd, 1) / depth : Vec2(1, 0));
  program.Set("fogColor", Vec3(atmosphere.fogColor.ToLinear()));
}

}  // namespace kessfall::gl
