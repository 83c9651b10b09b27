#pragma once

#include "platform/render/camera.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/program.h"

namespace kessfall::gl {

/// Mixes each frame into the ones before it, which smears whatever moves.
class BlurPass {
 public:
  explicit BlurPass(Device& device);

  /// Gives the mixed picture. After a frame that it has not seen, it starts afresh.
  Target Accumulate(const Offscreen& frame, const ImageEffects& effects);
  /// Mixes a frame like this into a target like its own, which it gives, so that the driver is ready for the first
  /// blurred frame.
  Target Rehearse(const Offscreen& frame);

 private:
  void Mix(const Target& into, const Offscreen& frame, float weight);

  Device& device_;
  Program program_;
  std::optional<Offscreen> mixed_;
  std::optional<Offscreen> shrunken_;
  std::optional<Offscreen> rehearsal_;
  std::optional<Offscreen> shrunkenRehearsal_;
  uint64_t lastFrame_ = 0;
};

}  // namespace kessfall::gl
