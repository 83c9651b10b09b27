/*
 * Ties GL objects to C++ lifetimes, and switches GL capabilities by a bool.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace kessfall::gl {

/// Owns one object of a kind that GL makes and deletes by lists of names.
template <auto Generate, auto Delete>
class Handle {
 public:
  Handle() { Generate(1, &name_); }
  // The 0 left behind is a name that GL's delete calls pass over, so an emptied handle can be
  // destroyed like any other.
  Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    // The object held until now is deleted when `other` dies.
    std::swap(name_, other.name_);
    return *this;
  }
  ~Handle() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Handle<glGenSamplers, glDeleteSamplers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;

inline void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

}  // namespace kessfall::gl
