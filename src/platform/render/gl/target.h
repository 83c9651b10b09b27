#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/render/gl/handle.h"
#include "platform/render/texture.h"

namespace kessfall::gl {

/// Somewhere to draw.
struct Target {
  GLuint framebuffer = 0;
  glm::ivec2 size{0};
  bool topRowFirst = false;  ///< Like a `Texture`, and unlike everything else in GL.

  void Bind() const;
};

Target WindowTarget();
/// The format that a multisampled target must have to be copied into the window: GL_RGBA8 or GL_RGB8, or GL_NONE if
/// the window has neither.
GLenum WindowColorFormat();
/// Stretches to fit, and averages the samples of a multisampled source, which must be of the same size.
void Copy(const Target& from, const Target& to);
Texture ReadPixels(const Target& target);

/// A target off the screen.
class Offscreen {
 public:
  struct Format {
    glm::ivec2 size{0};
    GLenum color = GL_RGBA8;
    bool depth = false;
    int samples = 0;

    bool operator==(const Format&) const = default;
  };

  explicit Offscreen(const Format& format);

  /// Makes `slot` hold one of that format, a new one only if it must.
  static Offscreen& Ensure(std::optional<Offscreen>& slot, const Format& format);

  Target AsTarget() const { return {framebuffer_, format_.size}; }
  /// Empty if it is multisampled.
  GLuint ColorTexture() const { return texture_; }
  GLenum ColorFormat() const { return format_.color; }

 private:
  void AttachRenderbuffer(GLuint renderbuffer, GLenum attachment, GLenum storage) const;

  Format format_;
  Framebuffer framebuffer_;
  TextureHandle texture_;
  Renderbuffer multisampledColor_;
  Renderbuffer depth_;
};

}  // namespace kessfall::gl
