// Flat pictures, as the UI hands them to the renderer: triangles to blend in order, already clipped.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/content/asset.h"
#include "platform/core/math.h"
#include "platform/core/rect.h"
#include "platform/render/texture.h"
#include "platform/scene/layer.h"

namespace kessfall {

struct DrawVertex {
  Vec2 position;  ///< In pixels, from the bottom left.
  Vec2 uv;
  Pixel color;  ///< sRGB with straight alpha; multiplies the texture's.
};

/// A convex quadrilateral, its corners in order around it.
using DrawQuad = std::array<DrawVertex, 4>;

/// A run of vertices that share a texture.
struct DrawBatch {
  Asset<Texture> texture;  ///< None stands for the atlas of the `UiPicture`.
  uint32_t firstVertex = 0;
  uint32_t vertexCount = 0;
};

struct DrawList {
  std::vector<DrawVertex> vertices;  ///< Three to a triangle, facing either way.
  std::vector<DrawBatch> batches;

  /// Adds the part of `quad` that lies within `clip`.
  void Add(const DrawQuad& quad, const Asset<Texture>& texture, const std::optional<Rect>& clip = {});
};

/// A texture that is written to while the game runs. A device uploads it again whenever the version has changed.
struct ChangingTexture {
  Texture texture;
  uint64_t version = 0;
};

/// A flat picture that stands in the world: unlit, fogged, and hidden by what is in front of it.
struct WorldDrawList {
  DrawList list;
  Mat4 toWorld;  ///< From (position.x, position.y, 0).
  Layer layer = Layer::kDefault;
};

/// All that the UI shows in one frame.
struct UiPicture {
  DrawList overlay;  ///< Over the finished scene, at the screen's full resolution.
  std::vector<WorldDrawList> inWorld;
  /// Glyphs, and the white of plain rectangles. It has no mip maps, and is null only if there is nothing to draw.
  const ChangingTexture* atlas = nullptr;
};

}  // namespace kessfall
