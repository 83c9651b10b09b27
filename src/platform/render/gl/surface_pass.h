#pragma once

#include <map>
#include <span>

#include "platform/render/draw_queue.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/picture.h"
#include "platform/render/gl/surface_shader.h"
#include "platform/render/lighting.h"

namespace kessfall::gl {

/// Draws the items of a queue.
class SurfacePass {
 public:
  explicit SurfacePass(Device& device) : device_(device) {}

  /// Comes before drawing any of the queue's items.
  void Load(const DrawQueue& queue);
  void Draw(std::span<const DrawItem> items, const Picture& picture, const Lighting& lighting);
  /// Draws a triangle of each item in every way that it may be shaded, so that the driver has compiled them all.
  void Rehearse(std::span<const DrawItem> items, const Picture& picture);

 private:
  void Draw(const DrawItem& item, const Picture& picture, const SurfaceFeatures& features, const LightChoice& choice);
  const Program& Use(const SurfaceFeatures& features, const Picture& picture);

  Device& device_;
  std::map<SurfaceFeatures, Program> programs_;
  const Program* inUse_ = nullptr;
  Buffer queueVertices_;
  Buffer queueIndices_;
};

}  // namespace kessfall::gl
