// Meshes a distance field by surface nets: one point for each cell that the surface crosses, and one quad around each
// edge of the grid that it crosses.
#include <unordered_map>

#include "bake/figures/body/hull.h"

namespace kessfall::bake {
namespace {

using Cell = glm::ivec3;
using Field = std::function<float(const Vec3&)>;

constexpr float kSteepestField = 1.6f;  // Noise and blends make distances only roughly true.

Cell CornerOffset(int corner) { return {corner & 1, corner >> 1 & 1, corner >> 2}; }

class Net {
 public:
  Net(const Field& field, const Bounds& extent, float cell) : field_(field), origin_(extent.min - cell), cell_(cell) {
    const Vec3 size = extent.Size() / cell;
    int span = 1;
    while (span < std::max({size.x, size.y, size.z}) + 2) span *= 2;
    Search(Cell(0), span);
  }

  Hull Take() { return std::move(surface_); }

 private:
  static uint64_t KeyOf(const Cell& cell) {
    const glm::u64vec3 bits(cell + 1);
    return bits.x << 42 | bits.y << 21 | bits.z;
  }

  Vec3 PlaceOf(const Vec3& gridPoint) const { return origin_ + gridPoint * cell_; }

  float ValueAt(const Cell& corner) {
    const auto [found, isNew] = values_.try_emplace(KeyOf(corner));
    return isNew ? found->second = field_(PlaceOf(corner)) : found->second;
  }

  /// Halves a cube of cells for as long as the surface may pass through it.
  void Search(const Cell& corner, int span) {
    if (span == 1) return AddQuads(corner);
    const float radius = span * cell_ * std::sqrt(3.0f) / 2;
    if (std::abs(ValueAt(corner + span / 2)) > radius * kSteepestField) return;
    for (int part = 0; part < 8; ++part) Search(corner + CornerOffset(part) * (span / 2), span / 2);
  }

  void AddQuads(const Cell& corner) {
    const bool inside = ValueAt(corner) < 0;
    for (int axis = 0; axis < 3; ++axis) {
      if (inside == (ValueAt(corner + CornerOffset(1 << axis)) < 0)) continue;
      Cell u = CornerOffset(1 << (axis + 1) % 3), v = CornerOffset(1 << (axis + 2) % 3);
      if (!inside) std::swap(u, v);
      const std::array quad{PointIn(corner), PointIn(corner - u), PointIn(corner - u - v), PointIn(corner - v)};
      surface_.faces.push_back({{quad[0], quad[1], quad[2]}});
      surface_.faces.push_back({{quad[0], quad[2], quad[3]}});
    }
  }

  /// The mean of the places where the surface crosses the cell's edges.
  uint32_t PointIn(const Cell& cell) {
    const auto [found, isNew] = points_.try_emplace(KeyOf(cell));
    if (!isNew) return found->second;
    std::array<float, 8> values;
    for (int corner = 0; corner < 8; ++corner) values[corner] = ValueAt(cell + CornerOffset(corner));
    Vec4 sum(0);
    for (int from = 0; from < 8; ++from) {
      for (const int to : {from | 1, from | 2, from | 4}) {
        if ((values[from] < 0) == (values[to] < 0)) continue;
        const float t = values[from] / (values[from] - values[to]);
        sum += Vec4(glm::mix(Vec3(CornerOffset(from)), Vec3(CornerOffset(to)), t), 1);
      }
    }
    return found->second = surface_.AddPoint(PlaceOf(Vec3(cell) + Vec3(sum) / sum.w));
  }

  const Field& field_;
  Vec3 origin_;
  float cell_;
  std::unordered_map<uint64_t, float> values_;
  std::unordered_map<uint64_t, uint32_t> points_;
  Hull surface_;
};

}  // namespace

Hull MeshField(const Field& distance, const Bounds& extent, float cell) { return Net(distance, extent, cell).Take(); }

}  // namespace kessfall::bake
