/*
 * Describes the GL state of a draw as a line of text, and remembers which lines have come up
 * before. `Note` builds the line from the `Append` functions, each of which queries one part of
 * the state, and then files a new line as rehearsed or as new. Whatever has no effect while a
 * feature is off stays out of the line, so that such draws count as alike. `UnitsOf` finds, once
 * for each program, which texture units belong in it.
 */
#include "platform/render/gl/draw_state.h"

#include <GLES3/gl31.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace kessfall::gl {
namespace {

// Must cover as many inputs as `UseVertices` in device.cpp manages, or some of a layout would go
// unnoticed.
constexpr GLuint kMostAttributes = 5;

GLint Get(GLenum what) {
  GLint value = 0;
  glGetIntegerv(what, &value);
  return value;
}

// 8 & 7 is 0, but 12 & 11 is 8. Zero, the width of a missing image, does not count.
bool IsPowerOfTwo(GLint size) { return size > 0 && (size & (size - 1)) == 0; }

void AppendBlend(std::string& key) {
  if (!glIsEnabled(GL_BLEND)) {
    key.append("blend off");
    return;
  }
  fmt::format_to(std::back_inserter(key), "blend {:x} {:x} {:x} {:x} by {:x} {:x}", Get(GL_BLEND_SRC_RGB),
                 Get(GL_BLEND_DST_RGB), Get(GL_BLEND_SRC_ALPHA), Get(GL_BLEND_DST_ALPHA), Get(GL_BLEND_EQUATION_RGB),
                 Get(GL_BLEND_EQUATION_ALPHA));
}

void AppendRaster(std::string& key) {
  std::array<GLboolean, 4> channels{};
  glGetBooleanv(GL_COLOR_WRITEMASK, channels.data());
  fmt::format_to(std::back_inserter(key), " | writes {}{}{}{}", channels[0], channels[1], channels[2], channels[3]);
  // With the depth test off GL writes no depth either, so the function and the write mask make no
  // difference.
  if (glIsEnabled(GL_DEPTH_TEST)) {
    fmt::format_to(std::back_inserter(key), " | depth {:x}{}", Get(GL_DEPTH_FUNC),
                   Get(GL_DEPTH_WRITEMASK) ? " and write" : "");
  } else {
    key.append(" | depth off");
  }
  key.append(glIsEnabled(GL_CULL_FACE) ? fmt::format(" | cull {:x}", Get(GL_CULL_FACE_MODE)) : " | cull off");
  if (glIsEnabled(GL_POLYGON_OFFSET_FILL)) {
    GLfloat factor = 0, units = 0;
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &factor);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &units);
    fmt::format_to(std::back_inserter(key), " | offset {} {}", factor, units);
  }
}

void AppendTarget(std::string& key) {
  // Framebuffer 0 is the window, whose parts GL knows by other names than a texture target's
  // attachments.
  const bool window = Get(GL_DRAW_FRAMEBUFFER_BINDING) == 0;
  const GLenum color = window ? GL_BACK : GL_COLOR_ATTACHMENT0;
  const GLenum depth = window ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
  const auto attached = [](GLenum attachment, GLenum what) {
    // Stays 0 if the query fails, as it does for a part that is not attached.
    GLint value = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, what, &value);
    return value;
  };
  fmt::format_to(
      std::back_inserter(key), " | into {} {}{}{}{} depth {} stencil {} samples {}",
      window ? "the window" : "a texture", attached(color, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE),
      attached(color, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE), attached(color, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE),
      attached(color, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE), attached(depth, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE),
      attached(window ? GL_STENCIL : GL_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE), Get(GL_SAMPLES));
}

/// The attributes' formats, and their places in a vertex: where the vertices start makes no difference.
void AppendVertices(std::string& key) {
  key.append(" | vertices");
  // Two passes: the lowest offset must be known before the others can be given relative to it.
  // Inputs at 3200, 3212 and 3224 come out as 0, 12 and 24, just as they would from the start of a
  // buffer.
  std::array<uintptr_t, kMostAttributes> offsets{};
  uintptr_t first = UINTPTR_MAX;
  for (GLuint i = 0; i < kMostAttributes; ++i) {
    GLint enabled = 0;
    glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    if (!enabled) continue;
    void* pointer = nullptr;
    glGetVertexAttribPointerv(i, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
    offsets[i] = reinterpret_cast<uintptr_t>(pointer);
    first = std::min(first, offsets[i]);
  }
  for (GLuint i = 0; i < kMostAttributes; ++i) {
    GLint enabled = 0, size = 0, type = 0, stride = 0;
    glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    if (!enabled) continue;
    glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_SIZE, &size);
    glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_TYPE, &type);
    glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
    // Whether bytes are scaled to the range 0 to 1 needs no mention, since `UseVertices` derives
    // that from the type.
    fmt::format_to(std::back_inserter(key), " {}:{}x{:x}@{}/{}", i, size, type, offsets[i] - first, stride);
  }
}

// Leaves `unit` active; `Note` puts the earlier one back.
void AppendTexture(std::string& key, GLint unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  const GLint texture = Get(GL_TEXTURE_BINDING_2D);
  const auto level = [](GLint level, GLenum what) {
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, what, &value);
    return value;
  };
  const GLint width = level(0, GL_TEXTURE_WIDTH), height = level(0, GL_TEXTURE_HEIGHT);
  const GLint sampler = Get(GL_SAMPLER_BINDING);
  const auto sampled = [&](GLenum what) {
    GLint value = 0;
    // A bound sampler object overrides the texture's own settings, which count only without one.
    sampler ? glGetSamplerParameteriv(sampler, what, &value) : glGetTexParameteriv(GL_TEXTURE_2D, what, &value);
    return value;
  };
  // Sizes are told apart only by being powers of two: 256x256 and 512x512 read the same, 300x256
  // does not. A width at level 1 shows that smaller sizes exist.
  fmt::format_to(std::back_inserter(key), " | unit {}: {}{:x} {}x{} {} min {:x} mag {:x} wrap {:x} {:x}", unit,
                 texture ? "" : "none ", level(0, GL_TEXTURE_INTERNAL_FORMAT), IsPowerOfTwo(width) ? "pot" : "npot",
                 IsPowerOfTwo(height) ? "pot" : "npot", level(1, GL_TEXTURE_WIDTH) > 0 ? "mipmapped" : "one size",
                 sampled(GL_TEXTURE_MIN_FILTER), sampled(GL_TEXTURE_MAG_FILTER), sampled(GL_TEXTURE_WRAP_S),
                 sampled(GL_TEXTURE_WRAP_T));
}

}  // namespace

void DrawStates::Note(bool rehearsing) {
  // Comes before the first query, so that draws cost nothing extra until `Start`.
  if (!watching_) return;
  const auto program = static_cast<GLuint>(Get(GL_CURRENT_PROGRAM));
  std::string key = fmt::format("program {} | ", program);
  AppendBlend(key);
  AppendRaster(key);
  AppendTarget(key);
  AppendVertices(key);
  const GLint activeUnit = Get(GL_ACTIVE_TEXTURE);
  for (const GLint unit : UnitsOf(program)) AppendTexture(key, unit);
  // Otherwise a later `glBindTexture` could reach the wrong unit.
  glActiveTexture(activeUnit);
  // Inserts a copy, because the key may be moved into `new_` below. A state met in rehearsal stops
  // here when it is drawn for real, and is never reported as new.
  if (!met_.insert(key).second) return;
  if (rehearsing) {
    ++rehearsed_;
  } else {
    new_.push_back(std::move(key));
  }
}

// The answer is kept from a program's first noted draw, so its samplers must have their units by
// then and keep them. The reference outlasts later insertions, as a map does not move its entries.
const std::vector<GLint>& DrawStates::UnitsOf(GLuint program) {
  const auto found = units_.find(program);
  if (found != units_.end()) return found->second;
  // Makes the entry even if no sampler is found, so that such a program is not searched again.
  std::vector<GLint>& units = units_[program];
  GLint uniforms = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniforms);
  for (GLint i = 0; i < uniforms; ++i) {
    std::array<char, 64> name{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
    // Only plain 2D samplers are noted, matching the one binding that `AppendTexture` reads.
    if (type != GL_SAMPLER_2D) continue;
    GLint unit = 0;
    glGetUniformiv(program, glGetUniformLocation(program, name.data()), &unit);
    units.push_back(unit);
  }
  std::ranges::sort(units);
  return units;
}

}  // namespace kessfall::gl
