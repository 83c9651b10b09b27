#include "platform/render/depth_grid.h"

#include <algorithm>

namespace kessfall {
namespace {

constexpr int kColumns = 160;
constexpr int kRows = 90;
const Vec2 kCells(kColumns, kRows);
/// A wall hides only what is this much deeper, since the back of a corner lies deeper than the samples around it.
constexpr float kDepthSlack = 0.4f;
/// Nearer than this, a point has no useful place in the picture.
constexpr float kLeastDepth = 0.01f;

/// A linear function of a place on the grid.
struct Slope {
  Vec3 terms;

  float At(float x, float y) const { return terms.x * x + terms.y * y + terms.z; }
  /// Gives the most that this one reaches within `margin` cells.
  Slope Widened(float margin) const { return {terms + Vec3(0, 0, margin * (std::abs(terms.x) + std::abs(terms.y)))}; }
};

/// A bit for each side of the view that the point lies outside of.
int SidesBeyond(const Vec3& point) {
  return (point.z < kLeastDepth) | (point.x < 0) << 1 | (point.x > point.z * kColumns) << 2 | (point.y < 0) << 3 |
         (point.y > point.z * kRows) << 4;
}

/// The samples within `margin` cells of a triangle, row by row. It works on the planes through the eye and each edge,
/// so a triangle that reaches behind the eye needs no clipping.
class Scan {
 public:
  Scan(const DepthGrid::Triangle& triangle, float margin) {
    const auto& [a, b, c] = triangle;
    const float volume = glm::dot(a, glm::cross(b, c));
    if (volume >= 0 || (SidesBeyond(a) & SidesBeyond(b) & SidesBeyond(c)) != 0) return;

    Vec2 low(0);
    Vec2 high = kCells;
    if (const float nearest = std::min({a.z, b.z, c.z}); nearest >= kLeastDepth) {
      const std::array places{Vec2(a) / a.z, Vec2(b) / b.z, Vec2(c) / c.z};
      low = glm::max(low, glm::min(glm::min(places[0], places[1]), places[2]) - margin);
      high = glm::min(high, glm::max(glm::max(places[0], places[1]), places[2]) + margin);
      if (low.x > high.x || low.y > high.y) return;
      mostNearness_ = 1 / nearest;
    }
    columns_ = {low.x, high.x};
    firstRow = static_cast<int>(std::ceil(low.y));
    lastRow = static_cast<int>(high.y);

    const std::array<Vec3, 3> planes{glm::cross(c, b), glm::cross(a, c), glm::cross(b, a)};
    for (size_t i = 0; i < planes.size(); ++i) edges_[i] = Slope{planes[i]}.Widened(margin);
    nearness_ = Slope{(planes[0] + planes[1] + planes[2]) / -volume}.Widened(margin);
  }

  int firstRow = 0;
  int lastRow = -1;

  /// The first and the last column; the first is the greater if there are none.
  std::pair<int, int> Columns(int row) const {
    auto [from, to] = columns_;
    for (const Slope& edge : edges_) {
      const float atLeft = edge.At(0, row);
      if (edge.terms.x > 0) from = std::max(from, -atLeft / edge.terms.x);
      if (edge.terms.x < 0) to = std::min(to, -atLeft / edge.terms.x);
      if (edge.terms.x == 0 && atLeft < 0) return {1, 0};
    }
    return from <= to ? std::pair<int, int>(std::ceil(from), to) : std::pair(1, 0);
  }

  float Nearness(int column, int row) const { return std::min(nearness_.At(column, row), mostNearness_); }

 private:
  std::pair<float, float> columns_;
  std::array<Slope, 3> edges_;
  Slope nearness_;
  float mostNearness_ = kInfinity;
};

/// The samples lie on the cells' corners.
size_t IndexOf(int column, int row) { return static_cast<size_t>(row) * (kColumns + 1) + column; }

}  // namespace

DepthGrid::DepthGrid(const View& view)
    : eye_(view.Position()), mostNearness_(1 / view.NearClip()), nearness_(IndexOf(kColumns, kRows) + 1) {
  const Mat4 rows = glm::transpose(view.Projection());
  projection_ = glm::transpose(
      Mat4((rows[0] + rows[3]) * (kColumns / 2.0f), (rows[1] + rows[3]) * (kRows / 2.0f), rows[3], Vec4(0, 0, 0, 1)));
}

Mat4 DepthGrid::ToGrid(Mat4 toWorld) const {
  toWorld[3] -= Vec4(eye_, 0);
  return projection_ * toWorld;
}

void DepthGrid::AddWall(const Triangle& triangle) {
  const Scan scan(triangle, 0);
  for (int row = scan.firstRow; row <= scan.lastRow; ++row) {
    const auto [first, last] = scan.Columns(row);
    for (int column = first; column <= last; ++column) {
      const float nearness = scan.Nearness(column, row);
      float& sample = nearness_[IndexOf(column, row)];
      if (nearness > sample && nearness <= mostNearness_) {
        sample = std::max(sample, nearness / (1 + kDepthSlack * nearness));
      }
    }
  }
}

void DepthGrid::Include(const DepthGrid& other) {
  for (size_t i = 0; i < nearness_.size(); ++i) nearness_[i] = std::max(nearness_[i], other.nearness_[i]);
}

Region DepthGrid::VisibleRegion(const Triangle& triangle, float farthest) const {
  const Scan scan(triangle, 1);
  const float leastNearness = 1 / farthest;
  Region region;
  for (int row = scan.firstRow; row <= scan.lastRow; ++row) {
    const auto hidden = [&](int column) {
      return scan.Nearness(column, row) < std::max(nearness_[IndexOf(column, row)], leastNearness);
    };
    auto [first, last] = scan.Columns(row);
    while (first <= last && hidden(first)) ++first;
    while (first < last && hidden(last)) --last;
    if (first <= last) region.Include({Vec2(first - 1, row - 1) / kCells, Vec2(last + 1, row + 1) / kCells});
  }
  return region;
}

Region DepthGrid::VisibleRegion(const Bounds& worldBounds, float farthest) const {
  const Bounds box{worldBounds.min - kDepthSlack, worldBounds.max + kDepthSlack};
  if (box.Contains(eye_)) return {Vec2(0), Vec2(1)};

  // Bits 0, 1 and 2 of a corner's number choose its x, y and z.
  constexpr std::array<int, 4> kFaces[] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                           {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  const Mat4 toGrid = ToGrid(Mat4(1));
  const auto corner = [&](int number) {
    return Vec3(toGrid * Vec4(glm::mix(box.min, box.max, glm::bvec3(number & 1, number & 2, number & 4)), 1));
  };
  Region region;
  for (const auto& [a, b, c, d] : kFaces) {
    region.Include(VisibleRegion(Triangle{corner(a), corner(b), corner(c)}, farthest));
    region.Include(VisibleRegion(Triangle{corner(a), corner(c), corner(d)}, farthest));
  }
  return region;
}

}  // namespace kessfall
