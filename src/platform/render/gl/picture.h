#pragma once

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gl/film.h"
#include "platform/render/gl/target.h"
#include "platform/render/viewpoint.h"

namespace kessfall::gl {

/// What all the draw calls of one view of the world share.
struct Picture {
  Picture(const Viewpoint& from, const Target& into)
      : viewpoint(from),
        target(into),
        projection(glm::scale(Mat4(1), Vec3(1, into.topRowFirst ? -1 : 1, 1)) * from.view.Projection()),
        film(from.effects, into.size) {}

  /// Shaders work relative to the eye, which keeps them exact far from the world's origin.
  Mat4 FromEye(Mat4 toWorld) const {
    toWorld[3] -= Vec4(viewpoint.view.Position(), 0);
    return toWorld;
  }

  Viewpoint viewpoint;
  Target target;
  Mat4 projection;
  Film film;
};

}  // namespace kessfall::gl
