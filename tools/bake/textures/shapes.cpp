#include "bake/textures/distance.h"
#include "bake/textures/source.h"
#include "platform/content/codecs.h"

namespace kessfall::bake {
namespace {

constexpr int kArcSegments = 32;
constexpr int kSmoothingRounds = 3;

using Path = std::vector<Vec2>;

/// A shape between `min` and `max`, filled or, if the layer has a `stroke`, outlined.
LayerSource Shape(const Data& layer, const Placement& placement, Vec2 min, Vec2 max, auto distanceTo) {
  const float halfStroke = DecodeOr(layer, "stroke", 0.0f) / 2;
  const float softness = DecodeOr(layer, "soft", 0.0f) * placement.pixelsPerUnit;
  // A line thinner than a pixel grows fainter instead, or it would break up.
  const float halfPixels = halfStroke * placement.pixelsPerUnit;
  const float strength = halfStroke > 0 ? std::min(2 * halfPixels, 1.0f) : 1;
  LayerSource source = EndlessSource([=](Vec2 pixel) {
    const float distance = distanceTo(placement.ToLocal(pixel)) * placement.pixelsPerUnit;
    return strength * Covered(halfStroke > 0 ? std::abs(distance) - std::max(halfPixels, 0.5f) : distance, softness);
  });
  source.reach = placement.Around(min - halfStroke, max + halfStroke);
  return source;
}

float DistanceToPath(const Path& path, Vec2 point) {
  float nearest = kInfinity;
  for (size_t i = 1; i < path.size(); ++i) {
    const Vec2 along = path[i] - path[i - 1];
    const Vec2 offset = point - path[i - 1];
    const Vec2 way = offset - along * Clamp01(glm::dot(offset, along) / std::max(glm::dot(along, along), 1e-9f));
    nearest = std::min(nearest, glm::dot(way, way));
  }
  return std::sqrt(nearest);
}

bool Encloses(const Path& loop, Vec2 point) {
  bool inside = false;
  for (size_t i = 1; i < loop.size(); ++i) {
    const Vec2 a = loop[i - 1];
    const Vec2 b = loop[i];
    if ((a.y > point.y) != (b.y > point.y) && point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y))) {
      inside = !inside;
    }
  }
  return inside;
}

/// Cuts every corner. One that is written twice stays sharp.
Path WithCornersCut(const Path& path, bool closed) {
  Path cut;
  if (!closed) cut.push_back(path.front());
  for (size_t i = 1; i < path.size(); ++i) {
    cut.push_back(glm::mix(path[i - 1], path[i], 0.25f));
    cut.push_back(glm::mix(path[i - 1], path[i], 0.75f));
  }
  cut.push_back(closed ? cut.front() : path.back());
  return cut;
}

LayerSource PathShape(const Data& layer, const Placement& placement, Path path, bool closed) {
  if (path.size() < 2) layer.Fail("a line or a polygon needs at least two points");
  if (!closed && !layer.Has("stroke")) layer.Fail("a line or an arc needs a \"stroke\"");
  if (closed) path.push_back(path.front());
  if (DecodeOr(layer, "smooth", false)) {
    for (int round = 0; round < kSmoothingRounds; ++round) path = WithCornersCut(path, closed);
  }
  const float rounding = DecodeOr(layer, "round", 0.0f);
  Vec2 min(kInfinity);
  Vec2 max(-kInfinity);
  for (const Vec2& point : path) {
    min = glm::min(min, point - rounding);
    max = glm::max(max, point + rounding);
  }
  return Shape(layer, placement, min, max, [=](Vec2 point) {
    return DistanceToPath(path, point) * (closed && Encloses(path, point) ? -1.0f : 1.0f) - rounding;
  });
}

LayerSource Oval(const Data& layer, const Placement& placement, Vec2 center, Vec2 radii) {
  if (radii.x <= 0 || radii.y <= 0) layer.Fail("a radius must be more than 0");
  return Shape(layer, placement, center - radii, center + radii, [=](Vec2 point) {
    const Vec2 unit = (point - center) / radii;
    const float length = glm::length(unit);
    return length > 0 ? length * (length - 1) / glm::length(unit / radii) : -std::min(radii.x, radii.y);
  });
}

}  // namespace

LayerSource RectSource(const Data& layer, const Placement& placement) {
  const Vec4 box = Decode<Vec4>(layer["rect"]);
  const Vec2 min(box.x, box.y);
  const Vec2 half = Vec2(box.z, box.w) / 2.0f;
  const float corner = DecodeOr(layer, "round", 0.0f);
  return Shape(layer, placement, min, min + 2.0f * half,
               [=](Vec2 point) { return DistanceToBox(point - min - half, half, corner); });
}

LayerSource CircleSource(const Data& layer, const Placement& placement) {
  const Vec3 circle = Decode<Vec3>(layer["circle"]);
  return Oval(layer, placement, Vec2(circle), Vec2(circle.z));
}

LayerSource EllipseSource(const Data& layer, const Placement& placement) {
  const Vec4 ellipse = Decode<Vec4>(layer["ellipse"]);
  return Oval(layer, placement, Vec2(ellipse), {ellipse.z, ellipse.w});
}

LayerSource ArcSource(const Data& layer, const Placement& placement) {
  const auto [x, y, radius, from, to] = Decode<std::array<float, 5>>(layer["arc"]);
  Path path;
  for (int i = 0; i <= kArcSegments; ++i) {
    const float angle = glm::radians(glm::mix(from, to, static_cast<float>(i) / kArcSegments));
    path.emplace_back(x + radius * std::sin(angle), y - radius * std::cos(angle));
  }
  return PathShape(layer, placement, std::move(path), false);
}

LayerSource LineSource(const Data& layer, const Placement& placement) {
  return PathShape(layer, placement, Decode<Path>(layer["line"]), false);
}

LayerSource PolygonSource(const Data& layer, const Placement& placement) {
  return PathShape(layer, placement, Decode<Path>(layer["polygon"]), true);
}

}  // namespace kessfall::bake
