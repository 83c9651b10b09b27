#include "bake/rooms/charts.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

#include "bake/rooms/polygon.h"

namespace kessfall::bake::rooms {
namespace {

/// The cosine of the most that a triangle may turn away from its chart. A bevel turns further, and keeps its own light.
constexpr float kFlatEnough = 0.8f;

/// The triangles at each vertex. Vertices that differ only in texture or colour count as one, so that light runs on
/// unbroken from one material to the next; those at a hard edge do not.
class Neighbours {
 public:
  explicit Neighbours(const Mesh& mesh) : mesh_(mesh) {
    std::map<std::array<int, 6>, uint32_t> places;
    for (const Vertex& vertex : mesh.vertices) {
      const glm::ivec3 p = glm::round(vertex.position / kSamePlace), n = glm::round(vertex.normal * 16.0f);
      placeOf_.push_back(places.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z}, places.size()).first->second);
    }
    trianglesAt_.resize(places.size());
    for (uint32_t i = 0; i < mesh.indices.size(); ++i) trianglesAt_[placeOf_[mesh.indices[i]]].push_back(i / 3);
  }

  const std::vector<uint32_t>& At(uint32_t triangle, int corner) const {
    return trianglesAt_[placeOf_[mesh_.indices[3 * triangle + corner]]];
  }

 private:
  const Mesh& mesh_;
  std::vector<uint32_t> placeOf_;
  std::vector<std::vector<uint32_t>> trianglesAt_;
};

/// Turns the chart in its plane so that it wastes the least room.
void Fit(Chart& chart, const Vec3& normal, const Mesh& mesh) {
  const auto edge = [&](int i) {
    const uint32_t first = chart.triangles.front();
    return CornerOf(mesh, first, (i + 1) % 3).position - CornerOf(mesh, first, i).position;
  };
  // Upright is preferred, since that is how light and shade mostly run.
  constexpr float kWorthTurning = 0.9f;
  float smallest = kInfinity;
  for (const Vec3& right : {SurfaceAxes(normal).right, edge(0), edge(1), edge(2)}) {
    if (Normalized(right) == Vec3(0)) continue;
    Chart trial{.right = Normalized(right), .up = glm::cross(Normalized(right), normal)};
    for (const uint32_t triangle : chart.triangles) {
      for (int corner = 0; corner < 3; ++corner) {
        const Vec2 point = trial.Flatten(CornerOf(mesh, triangle, corner).position);
        trial.min = glm::min(trial.min, point);
        trial.max = glm::max(trial.max, point);
      }
    }
    const float area = trial.Size().x * trial.Size().y;
    if (area >= smallest * kWorthTurning) continue;
    smallest = area;
    trial.triangles = std::move(chart.triangles);
    chart = std::move(trial);
  }
  // Lying down, charts pack into rows better.
  if (chart.Size().y > chart.Size().x) {
    std::swap(chart.right, chart.up);
    std::swap(chart.min.x, chart.min.y);
    std::swap(chart.max.x, chart.max.y);
  }
}

}  // namespace

std::vector<Chart> FindCharts(const Mesh& mesh) {
  const size_t count = mesh.indices.size() / 3;
  std::vector<Vec3> normals;
  std::vector<float> areas;
  for (uint32_t i = 0; i < count; ++i) {
    const Vertex& first = CornerOf(mesh, i, 0);
    const Vec3 cross =
        glm::cross(CornerOf(mesh, i, 1).position - first.position, CornerOf(mesh, i, 2).position - first.position);
    areas.push_back(glm::length(cross));
    normals.push_back(areas.back() > kSamePlace * kSamePlace ? cross / areas.back() : first.normal);
  }
  std::vector<uint32_t> largestFirst(count);
  std::iota(largestFirst.begin(), largestFirst.end(), 0);
  std::ranges::stable_sort(largestFirst, std::greater(), [&](uint32_t triangle) { return areas[triangle]; });

  const Neighbours neighbours(mesh);
  std::vector<bool> taken(count);
  std::vector<Chart> charts;
  for (const uint32_t seed : largestFirst) {
    if (taken[seed]) continue;
    taken[seed] = true;
    Chart& chart = charts.emplace_back(Chart{.triangles = {seed}});
    for (size_t next = 0; next < 3 * chart.triangles.size(); ++next) {
      for (const uint32_t other : neighbours.At(chart.triangles[next / 3], next % 3)) {
        if (taken[other] || glm::dot(normals[other], normals[seed]) < kFlatEnough) continue;
        taken[other] = true;
        chart.triangles.push_back(other);
      }
    }
    Fit(chart, normals[seed], mesh);
  }
  return charts;
}

}  // namespace kessfall::bake::rooms
