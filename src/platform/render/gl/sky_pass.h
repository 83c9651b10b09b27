#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/gl/picture.h"

namespace kessfall::gl {

/// Fills whatever the solid things of a picture have left open with the sky, or with the camera's plain colour.
class SkyPass {
 public:
  explicit SkyPass(Device& device);

  void Draw(const Picture& picture);

 private:
  Device& device_;
  Program program_;
  Asset<Texture> clouds_;
};

}  // namespace kessfall::gl
