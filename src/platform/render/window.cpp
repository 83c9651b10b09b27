/*
 * Opens an SDL window with an OpenGL ES 3 context, and throws when the display, the window or the
 * context cannot be had. Building a Window starts the video subsystem, then creates the window,
 * then the context, and destruction runs the other way. Both follow from the order of the members
 * in the class, which therefore must not be rearranged.
 */
#include "platform/render/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace kessfall {
namespace {

constexpr int kDepthBits = 24;

std::runtime_error NoGl() {
  return std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
}

SDL_Window* OpenWindow(const WindowOptions& options) {
  // SDL uses these attributes when it creates the window, so they have to be set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);

  SDL_DisplayMode desktop{};
  SDL_GetDesktopDisplayMode(0, &desktop);
  const glm::ivec2 size = options.size.value_or(glm::ivec2(desktop.w, desktop.h));
  const Uint32 mode = options.size ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y, SDL_WINDOW_OPENGL | mode);
  if (!window) throw NoGl();
  return window;
}

}  // namespace

Window::Video::Video(bool offscreen) {
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads the quit event that SDL would make of an interrupt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
  }
  // With no display SDL falls back to drawing off-screen, where the game would run unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named by the hint, as in the offscreen branch above, is accepted; only SDL's own
  // choice is refused. A destructor does not run for a constructor that throws, so the subsystem
  // is shut down here by hand.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to open a window on");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const WindowOptions& options)
    : video_(options.offscreen),
      window_(OpenWindow(options), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) throw NoGl();
  // Applies to the current context, so it has to follow the creation of the context. Offscreen,
  // swaps do not wait for a refresh.
  SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  // At least 1 by 1, so that a caller can divide by either side.
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

void Window::Swap() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace kessfall
