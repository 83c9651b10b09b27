#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/render/view.h"
#include "platform/render/window.h"

namespace kessfall {

namespace gl {
class Painter;
}

/// What one frame asked of the graphics device.
struct DrawCounts {
  int drawCalls = 0;
  int triangles = 0;
};

/// Ways of drawing that the device met for the first time.
struct NewStates {
  std::vector<std::string> drawn;  ///< In frames, each in words.
  int prepared = 0;                ///< In `Prepare`.
};

/// A place to look from instead of the main camera's, for development. The game can't tell.
struct FreeCamera {
  Vec3 position;
  Quat rotation;
  float fieldOfView = Lens().fieldOfView;
};

/// Draws the running engine's scene into a window. Without one, the game plays the same and shows nothing.
class Display {
 public:
  /// The engine must outlive it.
  explicit Display(const WindowOptions& options);
  ~Display();

  std::optional<FreeCamera> freeCamera;

  /// Gives the `Screen` the window's present size.
  void FollowWindow();
  /// Loads and compiles what the renderers made since the last call will need, the inactive ones too. A level thus
  /// does it behind its loading screen, and not when each thing first comes into view.
  void Prepare();
  /// Starts keeping the ways of drawing that the device meets, at the cost of some queries a draw.
  void WatchStates();
  /// Those first met since the last call: in each, a software driver waited on its compiler. Empty until
  /// `WatchStates`.
  NewStates TakeNewStates();
  DrawCounts Draw();
  /// Shows what was drawn.
  void Present() { window_.Swap(); }
  /// Returns once the device has done the drawing.
  void Finish();
  /// What was drawn, if it has not been presented yet.
  Texture ReadPixels();

 private:
  Window window_;
  std::unique_ptr<gl::Painter> painter_;
  uint64_t preparedUpTo_ = 0;  ///< A serial number.
};

}  // namespace kessfall
