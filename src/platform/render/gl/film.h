// Turns linear light into the screen's colours. Each shader of the scene does this itself, as its last step: that
// saves a pass over every pixel, needs no floating-point target, and lets multisampling smooth even a lamp's edge.
#pragma once

#include <string_view>

#include "platform/render/camera.h"
#include "platform/render/gl/program.h"

namespace kessfall::gl {

/// GLSL: `ToLinear(color)` for every stage, `PassFilm()` for the vertex shader to call, and `Develop(light)` and
/// `Dither()` for fragments.
extern const std::string_view kFilmShader;

/// The values of the film's uniforms for one picture.
class Film {
 public:
  Film(const ImageEffects& effects, const glm::ivec2& pictureSize);

  void ApplyTo(const Program& program) const;

 private:
  Vec3 ownGain_;
  Vec3 greyGain_;
  Vec3 vignette_;
};

}  // namespace kessfall::gl
