#pragma once

#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/core/service.h"

namespace kessfall {

/// What the player may trade for speed. None of it changes how the game plays.
struct ScreenSettings {
  int quality = 2;            ///< From 0 to 4.
  int samples = 4;            ///< For each pixel, to smooth edges; 0 for none.
  float resolutionScale = 1;  ///< Of the 3D picture. Text and controls keep the screen's own resolution.
  int frameLimit = 60;        ///< Frames in a second; 0 leaves it to the display.
};

/// The screen as the game knows it. It has a size even when nothing is drawn.
class Screen : public Service<Screen> {
 public:
  /// In pixels.
  static glm::ivec2 Size() { return Live().size_; }
  static ScreenSettings& Settings() { return Live().settings_; }
  /// What the screen shows now, as the bytes of a PNG file; empty when the program runs without a picture.
  static std::string CapturePng() { return Live().capture_ ? Live().capture_() : std::string(); }

  void Resize(const glm::ivec2& size) { size_ = size; }
  void SetCapture(std::function<std::string()> capture) { capture_ = std::move(capture); }

 private:
  glm::ivec2 size_{1280, 720};
  ScreenSettings settings_;
  std::function<std::string()> capture_;
};

}  // namespace kessfall
