/*
 * Uploads textures and meshes when they are first asked for, binds them, and issues the draw
 * calls. Both `Upload` methods fill a cache through a callback, and `EndFrame` drops the entries
 * that have expired. The indexed, quad and triangle draws read whatever `UseVertices` set up last,
 * so that call comes first. Each draw ends in `Count`, which also lets `DrawStates` note the state
 * it was made in.
 */
#include "platform/render/gl/device.h"

#include "platform/render/draw_queue.h"

namespace kessfall::gl {
namespace {

constexpr size_t kMostAttributes = 5;
// In the order of `Filter`, whose value picks the sampler in `SamplerFor`.
constexpr std::array kMinifications{GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};

/// GL takes an offset into the bound buffer in place of a pointer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }  // NOLINT(performance-no-int-to-ptr)

// Quad 1 gives 4, 5, 6, 4, 6, 7. The last of 4096 quads ends at index 16383, well within 16 bits.
std::vector<uint16_t> QuadIndices() {
  std::vector<uint16_t> indices;
  for (size_t quad = 0; quad < DrawQueue::kMostQuads; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(quad * 4 + corner));
  }
  return indices;
}

}  // namespace

Device::Device() : white_(Asset<Texture>::Make("white", {.width = 1, .height = 1, .pixels = {Pixel(255)}})) {
  for (size_t filter = 0; filter < samplers_.size(); ++filter) {
    for (const bool repeats : {false, true}) {
      const GLuint sampler = samplers_[filter][repeats];
      glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, kMinifications[filter]);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
  }
  Fill(GL_ELEMENT_ARRAY_BUFFER, quadIndices_, QuadIndices(), GL_STATIC_DRAW);
}

void Device::Bind(int unit, const Asset<Texture>& texture, Filter filter) {
  const Asset<Texture>& shown = texture ? texture : white_;
  // The unit is chosen before `Upload`, which may bind a new texture to the active unit and would
  // otherwise displace another unit's texture.
  glActiveTexture(GL_TEXTURE0 + unit);
  DeviceTexture& uploaded = Upload(shown);
  // A camera's picture ignores the filter asked for, and is read at its one size.
  if (uploaded.picture) return BindPlain(unit, uploaded.picture->ColorTexture());

  glBindTexture(GL_TEXTURE_2D, uploaded.pixels);
  // Smaller sizes are made once, when a filter first needs them; without them, a mipmapping
  // sampler would find the texture incomplete.
  if (filter != Filter::kFullSize && !std::exchange(uploaded.hasSmallerSizes, true)) glGenerateMipmap(GL_TEXTURE_2D);
  glBindSampler(unit, SamplerFor(filter, shown->repeats));
}

void Device::BindPlain(int unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindSampler(unit, SamplerFor(Filter::kFullSize, false));
}

// Only a texture without pixels has a picture; for another, `value()` throws.
Target Device::TargetOf(const Asset<Texture>& picture) {
  Target target = Upload(picture).picture.value().AsTarget();
  target.topRowFirst = true;
  return target;
}

void Device::DrawIndexed(GLuint indices, uint32_t firstIndex, uint32_t indexCount) {
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, Offset(firstIndex * sizeof(uint32_t)));
  Count(indexCount / 3);
}

// At most `DrawQueue::kMostQuads`, as the shared indices go no further. They start at corner 0, so
// a later start must come from `firstVertex` in `UseVertices`.
void Device::DrawQuads(size_t count) {
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
  glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
  Count(count * 2);
}

void Device::DrawTriangles(uint32_t firstVertex, uint32_t vertexCount) {
  glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
  Count(vertexCount / 3);
}

// Switches off every vertex input, and leaves face culling off for the draws that follow.
void Device::DrawFullScreen() {
  UseVertices(0, 0, 0, {});
  glDisable(GL_CULL_FACE);
  DrawTriangles(0, 3);
}

DrawCounts Device::EndFrame() {
  textures_.DropExpired();
  meshes_.DropExpired();
  return std::exchange(counts_, {});
}

Device::DeviceTexture& Device::Upload(const Asset<Texture>& texture) {
  return textures_.Get(texture, [](const Texture& source) {
    DeviceTexture uploaded;
    if (source.pixels.empty()) {
      // This may happen in the middle of a picture, which must go on where it was.
      GLint drawnInto = 0;
      glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
      uploaded.picture.emplace(Offscreen::Format{.size = {source.width, source.height}, .depth = true});
      glBindFramebuffer(GL_FRAMEBUFFER, drawnInto);
    } else {
      glBindTexture(GL_TEXTURE_2D, uploaded.pixels);
      UploadPixels(source);
    }
    return uploaded;
  });
}

Device::DeviceMesh& Device::Upload(const Asset<Mesh>& mesh) {
  return meshes_.Get(mesh, [](const Mesh& source) {
    DeviceMesh uploaded;
    Fill(GL_ARRAY_BUFFER, uploaded.vertices, source.vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices, source.indices, GL_STATIC_DRAW);
    return uploaded;
  });
}

// Runs after the draw call; drawing leaves GL's state as it was, so `Note` still reads what the
// draw used.
void Device::Count(size_t triangles) {
  states_.Note(rehearsing_);
  ++counts_.drawCalls;
  counts_.triangles += static_cast<int>(triangles);
}

void UploadPixels(const Texture& source) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source.width, source.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               source.pixels.data());
}

void UseVertices(GLuint buffer, size_t stride, size_t firstVertex, std::span<const Attribute> attributes) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  for (GLuint i = 0; i < attributes.size(); ++i) {
    const auto& [offset, size, type] = attributes[i];
    glEnableVertexAttribArray(i);
    // With a stride of 32, the member at offset 12 of vertex 100 starts at byte 3212. GL also
    // remembers the buffer bound above for each input.
    glVertexAttribPointer(i, size, type, type != GL_FLOAT, stride, Offset(firstVertex * stride + offset));
  }
  // An input left on from an earlier layout would still read its old buffer.
  for (GLuint i = attributes.size(); i < kMostAttributes; ++i) glDisableVertexAttribArray(i);
}

}  // namespace kessfall::gl
