/*
 * Binds, copies and reads back framebuffers, and builds the ones off the screen. Nearly all of it
 * works through GL's global bindings, and most calls leave their framebuffer bound, so a caller
 * binds its own target again before it draws.
 */
#include "platform/render/gl/target.h"

#include <algorithm>
#include <array>

#include "platform/render/screen.h"

namespace kessfall::gl {

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The viewport is not part of a framebuffer, so it would otherwise keep the size of the last
  // target.
  glViewport(0, 0, size.x, size.y);
}

Target WindowTarget() { return {0, Screen::Size()}; }

GLenum WindowColorFormat() {
  // Asked of the driver once, at the first call, which therefore needs a current GL context.
  static const GLenum kFormat = [] {
    GLint drawnInto = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::array<GLint, 4> bits{};
    const std::array channels{GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE,
                              GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE};
    for (size_t i = 0; i < channels.size(); ++i) {
      glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, channels[i], &bits[i]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawnInto);
    if (bits[0] != 8 || bits[1] != 8 || bits[2] != 8) return GLenum{GL_NONE};
    // Bits of 8, 8, 8 and 0 give GL_RGB8, while 10, 10, 10 and 2 have already left with GL_NONE.
    return GLenum(bits[3] == 8 ? GL_RGBA8 : bits[3] == 0 ? GL_RGB8 : GL_NONE);
  }();
  return kFormat;
}

void Copy(const Target& from, const Target& to) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
  // GL refuses to resolve samples and stretch in one blit, hence the rule of equal sizes for a
  // multisampled source.
  glBlitFramebuffer(0, 0, from.size.x, from.size.y, 0, 0, to.size.x, to.size.y, GL_COLOR_BUFFER_BIT,
                    from.size == to.size ? GL_NEAREST : GL_LINEAR);
}

Texture ReadPixels(const Target& target) {
  Texture picture{.width = target.size.x, .height = target.size.y, .repeats = false};
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  target.Bind();
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // GL hands over the bottom row first. Of 5 rows, 0 swaps with 4 and 1 with 3, and the middle one
  // stays.
  for (int y = 0; y < picture.height / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + picture.width, &picture.At(0, picture.height - 1 - y));
  }
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

Offscreen::Offscreen(const Format& format) : format_(format) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (format.samples > 0) {
    AttachRenderbuffer(multisampledColor_, GL_COLOR_ATTACHMENT0, format.color);
  } else {
    glBindTexture(GL_TEXTURE_2D, texture_);
    // This storage is immutable, so another size or format takes a new Offscreen.
    glTexStorage2D(GL_TEXTURE_2D, 1, format.color, format.size.x, format.size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  }
  if (format.depth) AttachRenderbuffer(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

Offscreen& Offscreen::Ensure(std::optional<Offscreen>& slot, const Format& format) {
  // emplace destroys the old target before it builds the new one, so a texture name taken earlier
  // must be fetched again.
  return slot && slot->format_ == format ? *slot : slot.emplace(format);
}

void Offscreen::AttachRenderbuffer(GLuint renderbuffer, GLenum attachment, GLenum storage) const {
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  // Colour and depth get the same count here, without which the framebuffer would be incomplete.
  // If 8 are asked for and the driver has 4, format_ still says 8, so Ensure keeps matching the
  // same request.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(format_.samples, mostSamples), storage, format_.size.x,
                                   format_.size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace kessfall::gl
