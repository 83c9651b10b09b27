#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace kessfall {

struct WindowOptions {
  std::string title;
  std::optional<glm::ivec2> size;  ///< None fills the display.
  bool offscreen = false;          ///< Needs no display, and shows nothing.
};

/// A window whose OpenGL ES 3 context is current for as long as it exists.
class Window {
 public:
  /// Throws, with a line fit for the player, if there is no display or no such context.
  explicit Window(const WindowOptions& options);

  /// In pixels.
  glm::ivec2 Size() const;
  /// Shows what has been drawn.
  void Swap();

 private:
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace kessfall
