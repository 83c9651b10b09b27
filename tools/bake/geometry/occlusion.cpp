/*
 * Casts rays from sample points on each triangle that has area and doesn't glow, turns how near
 * they are stopped into an openness, and blends the samples into the triangle's corners by
 * closeness. Each vertex that received a sample then has its colour multiplied by a shade from
 * their average. The whole mesh, glowing parts included, stands in the way of the rays.
 */
#include "bake/geometry/occlusion.h"

#include "bake/geometry/mesh_builder.h"
#include "bake/geometry/ray_scene.h"

namespace kessfall::bake {
namespace {

constexpr int kPointsPerTriangle = 12;
constexpr int kRaysPerPoint = 12;
constexpr float kLiftPerReach = 1e-3f;
constexpr float kDarkest = 0.15f;

/// How open a point is, from 0 to 1; nothing if it lies inside another part, where nobody sees it.
std::optional<float> Openness(const RayScene& scene, const Vec3& point, const Vec3& normal, float reach,
                              uint32_t seed) {
  float hidden = 0;
  int backs = 0;
  for (int ray = 0; ray < kRaysPerPoint; ++ray) {
    const Vec3 direction = HemisphereDirection(normal, SpreadPoint(seed * kRaysPerPoint + ray));
    // The lift keeps a ray from hitting the triangle it starts on. No reach is passed, so back
    // faces further away still count as signs of being buried.
    const auto hit = scene.Cast(point + normal * (reach * kLiftPerReach), direction);
    if (!hit) continue;
    backs += hit->isBack;
    // A hit at a quarter of the reach hides 0.75, one beyond the reach nothing.
    hidden += Clamp01(1 - hit->distance / reach);
  }
  if (backs > kRaysPerPoint / 2) return std::nullopt;
  return 1 - hidden / kRaysPerPoint;
}

}  // namespace

void ShadeCreases(Mesh& mesh, float reach) {
  const RayScene scene(mesh);
  // Samples are spread over the triangles, since a vertex itself is often buried in a neighbouring part.
  std::vector<float> sums(mesh.vertices.size()), weights(mesh.vertices.size());
  for (const SubMesh& part : mesh.subMeshes) {
    if (Content::Get<Material>(part.material)->glow > 0) continue;
    for (uint32_t first = part.firstIndex; first < part.firstIndex + part.indexCount; first += 3) {
      const uint32_t* index = &mesh.indices[first];
      const Mat3 corners(mesh.vertices[index[0]].position, mesh.vertices[index[1]].position,
                         mesh.vertices[index[2]].position);
      const Vec3 normal = PolygonNormal({corners[0], corners[1], corners[2]});
      for (int sample = 0; sample < kPointsPerTriangle && normal != Vec3(0); ++sample) {
        Vec2 point = SpreadPoint(sample + 1);
        // Folds the square onto the triangle: (0.8, 0.7) becomes (0.2, 0.3), with shares 0.2, 0.3
        // and 0.5.
        if (point.x + point.y > 1) point = 1.0f - point;
        const Vec3 shares(point, 1 - point.x - point.y);
        const auto openness = Openness(scene, corners * shares, normal, reach, sample);
        for (int corner = 0; corner < 3 && openness; ++corner) {
          const float weight = shares[corner] * shares[corner];
          sums[index[corner]] += *openness * weight;
          weights[index[corner]] += weight;
        }
      }
    }
  }
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    // Vertices whose samples were all skipped or buried keep their colour, and nothing is divided
    // by 0.
    if (weights[i] == 0) continue;
    Pixel& color = mesh.vertices[i].color;
    const Vec4 shade(Vec3(Lerp(kDarkest, 1.0f, sums[i] / weights[i])), 1);
    color = ToPixel(Color::FromLinear(ToColor(color).ToLinear() * shade));
  }
}

}  // namespace kessfall::bake
