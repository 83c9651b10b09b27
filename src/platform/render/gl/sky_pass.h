#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/gl/film.h"
#include "platform/render/viewpoint.h"

namespace kessfall::gl {

/// Fills whatever the solid things of a picture have left open with the sky, or with the camera's plain colour.
class SkyPass {
 public:
  explicit SkyPass(Device& device);

  void Draw(const Viewpoint& viewpoint, const Film& film, bool topRowFirst);

 private:
  Device& device_;
  Program program_;
  Asset<Texture> clouds_;
};

}  // namespace kessfall::gl
