#include "bake/rooms/atlas.h"

#include <algorithm>
#include <numeric>

namespace kessfall::bake::rooms {
namespace {

// In texels per unit.
constexpr float kFinest = 9;
constexpr float kCoarsest = 0.2f;
constexpr float kCoarser = 0.94f;
/// A texel takes its light from a triangle that is within this many texels of its middle.
constexpr float kReach = 0.75f;
/// Light is measured a little way in from a triangle's edge, where it would be in the very wall that ends there.
constexpr float kInset = 0.02f;

/// A chart's edges run through the middles of its outermost texels, so that two charts agree along a common edge, and
/// a border of one texel keeps filtering from reaching the next. One that is narrower than a texel needs only the one.
int TexelsFor(float extent, float density, int most) {
  const int steps = RoundToInt(extent * density);
  return steps == 0 ? 1 : std::min(steps + 3, most);
}

/// The weights of the corners for the triangle's nearest point.
Vec3 Nearest(const std::array<Vec2, 3>& corners, const Vec2& point) {
  const auto cross = [](const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; };
  const auto& [a, b, c] = corners;
  const Vec3 areas(cross(b - point, c - point), cross(c - point, a - point), cross(a - point, b - point));
  if (glm::all(glm::greaterThan(areas, Vec3(0))) || glm::all(glm::lessThan(areas, Vec3(0)))) {
    return areas / (areas.x + areas.y + areas.z);
  }
  Vec3 weights(1, 0, 0);
  float nearest = kInfinity;
  for (int i = 0; i < 3; ++i) {
    const Vec2 edge = corners[(i + 1) % 3] - corners[i];
    if (edge == Vec2(0)) continue;
    const float along = Clamp01(glm::dot(point - corners[i], edge) / glm::dot(edge, edge));
    const float gap = glm::distance(corners[i] + edge * along, point);
    if (gap >= nearest) continue;
    nearest = gap;
    weights = Vec3(0);
    weights[i] = 1 - along;
    weights[(i + 1) % 3] = along;
  }
  return weights;
}

Spot SpotOn(const Mesh& mesh, uint32_t triangle, const Vec3& weights) {
  Spot spot;
  Vec3 middle(0);
  for (int i = 0; i < 3; ++i) {
    const Vertex& corner = CornerOf(mesh, triangle, i);
    spot.position += corner.position * weights[i];
    spot.normal += corner.normal * weights[i];
    middle += corner.position / 3.0f;
  }
  return {MoveTowards(spot.position, middle, kInset), Normalized(spot.normal)};
}

}  // namespace

Atlas::Atlas(const Mesh& mesh, int width, const Data& source) : size_(width), corners_(mesh.indices.size()) {
  const std::vector<Chart> charts = FindCharts(mesh);
  for (float density = kFinest; !Pack(charts, density); density *= kCoarser) {
    if (density < kCoarsest)
      source.Fail("{} faces don't fit a light map of {}: raise \"lightMap\"", charts.size(), width);
  }
  spots_.resize(static_cast<size_t>(size_.x) * size_.y);
  for (size_t i = 0; i < charts.size(); ++i) Cover(mesh, charts[i], patches_[i]);
}

bool Atlas::Pack(const std::vector<Chart>& charts, float density) {
  const int width = size_.x;
  patches_.clear();
  for (const Chart& chart : charts) {
    patches_.push_back(
        {.size = {TexelsFor(chart.Size().x, density, width), TexelsFor(chart.Size().y, density, width)}});
  }
  std::vector<size_t> tallestFirst(charts.size());
  std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
  std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t i) { return patches_[i].size.y; });

  // The free rectangles. A patch takes a corner of the first that holds it, and leaves one beside it and one below.
  std::vector<Patch> gaps = {{{0, 0}, {width, width}}};
  int height = 1;
  for (const size_t i : tallestFirst) {
    Patch& patch = patches_[i];
    const auto found = std::ranges::find_if(
        gaps, [&](const Patch& gap) { return glm::all(glm::lessThanEqual(patch.size, gap.size)); });
    if (found == gaps.end()) return false;
    const Patch gap = *found;
    patch.corner = gap.corner;
    height = std::max(height, patch.corner.y + patch.size.y);
    auto place = gaps.erase(found);
    const Patch below{gap.corner + glm::ivec2(0, patch.size.y), gap.size - glm::ivec2(0, patch.size.y)};
    const Patch beside{gap.corner + glm::ivec2(patch.size.x, 0), {gap.size.x - patch.size.x, patch.size.y}};
    for (const Patch& rest : {below, beside}) {
      if (rest.size.x > 0 && rest.size.y > 0) place = gaps.insert(place, rest);
    }
  }
  size_.y = height;
  return true;
}

void Atlas::Cover(const Mesh& mesh, const Chart& chart, const Patch& patch) {
  const glm::ivec2 border = glm::min(patch.size - 1, 1);
  const glm::ivec2 last = patch.size - 2 * border - 1;
  const Vec2 step = glm::max(chart.Size(), kInset) / Vec2(glm::max(last, 1));
  const Vec2 origin = chart.min + chart.Size() / 2.0f * Vec2(1 - border);
  const auto toTexels = [&](const Vec2& point) { return (point - origin) / step * Vec2(border); };

  std::vector<float> gaps(static_cast<size_t>(last.x + 1) * (last.y + 1), kReach * std::max(step.x, step.y));
  for (const uint32_t triangle : chart.triangles) {
    std::array<Vec2, 3> flat;
    glm::ivec2 from = last, to(0);
    for (int i = 0; i < 3; ++i) {
      flat[i] = chart.Flatten(CornerOf(mesh, triangle, i).position);
      const Vec2 texels = toTexels(flat[i]);
      corners_[3 * triangle + i] = Vec2(patch.corner + border) + texels + 0.5f;
      from = glm::clamp(glm::ivec2(glm::floor(texels)), glm::ivec2(0), from);
      to = glm::clamp(glm::ivec2(glm::ceil(texels)), to, last);
    }
    for (glm::ivec2 texel = from; texel.y <= to.y; ++texel.y) {
      for (texel.x = from.x; texel.x <= to.x; ++texel.x) {
        const Vec2 point = origin + Vec2(texel) * step;
        const Vec3 weights = Nearest(flat, point);
        const float gap = glm::distance(flat[0] * weights.x + flat[1] * weights.y + flat[2] * weights.z, point);
        float& nearest = gaps[static_cast<size_t>(texel.y) * (last.x + 1) + texel.x];
        if (gap >= nearest) continue;
        nearest = gap;
        spots_[IndexOf(patch.corner + border + texel)] = SpotOn(mesh, triangle, weights);
      }
    }
  }
}

}  // namespace kessfall::bake::rooms
