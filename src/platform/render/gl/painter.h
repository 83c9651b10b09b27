#pragma once

#include <optional>

#include "platform/render/gl/blur_pass.h"
#include "platform/render/gl/sky_pass.h"
#include "platform/render/gl/surface_pass.h"
#include "platform/render/gl/ui_pass.h"

namespace kessfall::gl {

/// Puts one frame together in the window.
class Painter {
 public:
  /// With no viewpoint, the world is black.
  DrawCounts Draw(const std::optional<Viewpoint>& viewpoint, const UiPicture& ui);
  /// Has the device take in all that these renderers need, and leaves scraps of them in the picture. What lies in
  /// `pictureReach`, where cameras that draw textures see, is made ready for those too, and so is all that moves.
  void Rehearse(const std::vector<const Renderer*>& renderers, std::span<const Bounds> pictureReach);
  DrawStates& States() { return device_.States(); }

 private:
  DrawQueue Gather(const Viewpoint& viewpoint);
  void DrawScreen(const Viewpoint& viewpoint, const UiPicture& ui);
  void DrawWorld(const Picture& picture, const DrawQueue& queue, const UiPicture& ui);
  /// Has the driver ready for a blurred frame, which draws in a way and into a target that no other frame uses.
  void RehearseBlur();
  /// If a camera draws this texture and it is out of date, draws it: a monitor that nobody sees costs nothing.
  void RenewPicture(const Asset<Texture>& texture);
  /// Where the world is drawn: into samples, which are averaged into `picture` or else the window; or into `picture`;
  /// or, with neither, straight into the window.
  struct Formats {
    std::optional<Offscreen::Format> samples;
    std::optional<Offscreen::Format> picture;
  };
  /// Where the settings have the world drawn: off the screen, unless nothing more is to be done to it.
  Formats WorldFormats(bool blurred) const;
  Target WorldTarget(bool blurred);

  Device device_;
  MeshLayouts layouts_;
  SurfacePass surfaces_{device_};
  SkyPass sky_{device_};
  UiPass ui_{device_};
  BlurPass blur_{device_};
  std::optional<Offscreen> multisampled_;
  std::optional<Offscreen> world_;
  std::optional<Offscreen> rehearsal_;
  struct {
    std::optional<Offscreen> samples;
    std::optional<Offscreen> world;
  } blurRehearsal_;
  bool resolvesIntoWindow_ = true;
};

}  // namespace kessfall::gl
