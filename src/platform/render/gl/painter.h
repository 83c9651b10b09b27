#pragma once

#include <optional>

#include "platform/render/gl/scene_pass.h"

namespace kessfall::gl {

/// Puts one frame together in the window.
class Painter {
 public:
  /// With no viewpoint, the world is black.
  DrawCounts Draw(const std::optional<Viewpoint>& viewpoint);

 private:
  void DrawWorld(const Viewpoint& viewpoint);
  /// If a camera draws this texture and it is out of date, draws it: a monitor that nobody sees costs nothing.
  void RenewPicture(const Asset<Texture>& texture);

  Device device_;
  ScenePass scene_{device_};
  std::optional<Offscreen> multisampled_;
  std::optional<Offscreen> world_;
};

}  // namespace kessfall::gl
