/*
 * Cuts each quad to its clip rectangle, one side at a time, and appends what is left as triangles.
 * Neighbours in drawing order that share a texture also share a batch.
 */
#include "platform/render/draw_list.h"

namespace kessfall {
namespace {

/// A quad gains at most one corner from each of the four edges that cut it.
struct Polygon {
  std::array<DrawVertex, 8> corners;
  size_t count = 0;

  void Add(const DrawVertex& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }
};

DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t),
          Pixel(glm::round(Lerp(Vec4(a.color), Vec4(b.color), t)))};
}

/// Keeps what lies beyond `limit` along `axis`, in the direction of `side` (1 or -1).
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
  Polygon kept;
  for (size_t i = 0; i < polygon.count; ++i) {
    const DrawVertex& from = polygon.corners[i];
    const DrawVertex& to = polygon.corners[(i + 1) % polygon.count];
    const float fromDepth = (from.position[axis] - limit) * side;
    const float toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.Add(from);
    // Depths of 3 and -1 cross at t = 3 / 4. A corner right on the limit gives a product of 0, so
    // it is kept once and not doubled by a crossing.
    if (fromDepth * toDepth < 0) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

}  // namespace

void DrawList::Add(const DrawQuad& quad, const Asset<Texture>& texture, const std::optional<Rect>& clip) {
  Polygon polygon;
  for (const DrawVertex& corner : quad) polygon.Add(corner);
  if (clip) {
    for (const int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, clip->min[axis], 1), axis, clip->max[axis], -1);
  }

  // A fan around corner 0: five corners give three triangles. Fewer than three add nothing, not
  // even a batch.
  for (size_t i = 2; i < polygon.count; ++i) {
    // Only the last batch may grow; joining an earlier one would change the order of blending.
    if (batches.empty() || batches.back().texture != texture) {
      batches.push_back({texture, static_cast<uint32_t>(vertices.size())});
    }
    vertices.insert(vertices.end(), {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]});
    batches.back().vertexCount += 3;
  }
}

}  // namespace kessfall
