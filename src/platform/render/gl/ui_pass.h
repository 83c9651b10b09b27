#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/picture.h"

namespace kessfall::gl {

/// Draws the UI's flat pictures.
class UiPass {
 public:
  explicit UiPass(Device& device);

  void DrawOverlay(const UiPicture& ui, const Target& target);
  /// Into a picture whose solid things are there already.
  void DrawInWorld(const UiPicture& ui, const Picture& picture);

 private:
  void Draw(const DrawList& list, const ChangingTexture* atlas);
  void BindAtlas(const ChangingTexture& atlas);

  Device& device_;
  Program overlayProgram_;
  Program worldProgram_;
  Buffer vertices_;
  TextureHandle atlas_;
  std::optional<uint64_t> atlasVersion_;
};

}  // namespace kessfall::gl
