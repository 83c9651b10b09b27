#pragma once

#include <map>
#include <optional>

#include "platform/render/draw_queue.h"
#include "platform/render/gl/sky_pass.h"
#include "platform/render/gl/surface_shader.h"
#include "platform/render/lighting.h"

namespace kessfall::gl {

/// Draws the world as one camera sees it.
class ScenePass {
 public:
  explicit ScenePass(Device& device) : device_(device) {}

  /// What the renderers show of themselves from there, in order.
  DrawQueue Gather(const Viewpoint& viewpoint);
  /// `drawnInto`, the texture behind `target` if there is one, is left out of the picture.
  void Draw(const Viewpoint& viewpoint, const DrawQueue& queue, const Target& target,
            const Asset<Texture>& drawnInto = nullptr);

 private:
  /// What all the draw calls of one picture share.
  struct Picture {
    Vec3 eye;
    Mat4 projection;
    bool upsideDown;
    Film film;
    Lighting lighting;
  };

  void Draw(const DrawItem& item, const Picture& picture);
  const Program& Use(const SurfaceFeatures& features, const Picture& picture);

  Device& device_;
  MeshLayouts layouts_;
  std::map<SurfaceFeatures, Program> programs_;
  const Program* inUse_ = nullptr;
  std::optional<SkyPass> sky_;
  Buffer queueVertices_;
};

}  // namespace kessfall::gl
