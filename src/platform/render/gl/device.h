#pragma once

#include <array>
#include <span>

#include "platform/render/asset_cache.h"
#include "platform/render/display.h"
#include "platform/render/gl/coverage.h"
#include "platform/render/gl/draw_state.h"
#include "platform/render/gl/target.h"
#include "platform/render/mesh.h"

namespace kessfall::gl {

/// How a texture is read where it is shown smaller than it is.
enum class Filter { kFullSize, kNearestSize, kTrilinear };

/// Keeps the graphics device's copies of textures and meshes, and counts what is drawn with them.
///
/// Textures stay sRGB bytes that the shaders decode: a software renderer filters those several times faster.
class Device {
 public:
  Device();

  /// An empty asset is white.
  void Bind(int unit, const Asset<Texture>& texture, Filter filter);
  /// A texture of one size that ends at its edges.
  void BindPlain(int unit, GLuint texture);
  /// Where a camera draws its texture.
  Target TargetOf(const Asset<Texture>& picture);

  GLuint VerticesOf(const Asset<Mesh>& mesh) { return Upload(mesh).vertices; }
  GLuint IndicesOf(const Asset<Mesh>& mesh) { return Upload(mesh).indices; }
  void DrawIndexed(GLuint indices, uint32_t firstIndex, uint32_t indexCount);
  /// From the vertices in use, four corners at a time.
  void DrawQuads(size_t count);
  /// From the vertices in use, three at a time.
  void DrawTriangles(uint32_t firstVertex, uint32_t vertexCount);
  /// For a shader that makes its corners of `gl_VertexID`.
  void DrawFullScreen();

  /// Frees what is no longer used, and gives the counts since the last call.
  DrawCounts EndFrame();

  DrawStates& States() { return states_; }
  /// While set, the states drawn in count as met.
  void SetRehearsing(bool rehearsing) { rehearsing_ = rehearsing; }

 private:
  struct DeviceTexture {
    TextureHandle pixels;
    std::optional<Offscreen> picture;  ///< In place of `pixels`, when a camera draws it.
    bool hasSmallerSizes = false;
  };
  struct DeviceMesh {
    Buffer vertices;
    Buffer indices;
  };

  DeviceTexture& Upload(const Asset<Texture>& texture);
  DeviceMesh& Upload(const Asset<Mesh>& mesh);
  GLuint SamplerFor(Filter filter, bool repeats) const { return samplers_[static_cast<size_t>(filter)][repeats]; }
  void Count(size_t triangles);

  AssetCache<Texture, DeviceTexture> textures_;
  AssetCache<Mesh, DeviceMesh> meshes_;
  Asset<Texture> white_;
  std::array<std::array<Sampler, 2>, 3> samplers_;
  Buffer quadIndices_;
  DrawCounts counts_;
  DrawStates states_;
  bool rehearsing_ = false;
};

/// Into the texture that is bound.
void UploadPixels(const Texture& source);

/// Fills a buffer and leaves it bound.
template <class T>
void Fill(GLenum binding, GLuint buffer, const std::vector<T>& values, GLenum usage) {
  glBindBuffer(binding, buffer);
  glBufferData(binding, values.size() * sizeof(T), values.data(), usage);
}

/// One member of a vertex: floats, or else four bytes that run from 0 to 1.
struct Attribute {
  size_t offset;
  int size;
  GLenum type = GL_FLOAT;
};

/// Feeds the shader's inputs, in order, from `buffer`; inputs beyond the last are switched off.
void UseVertices(GLuint buffer, size_t stride, size_t firstVertex, std::span<const Attribute> attributes);

}  // namespace kessfall::gl
