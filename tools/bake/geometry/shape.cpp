/*
 * Builds faces from plain points: a normal summed over a fan of triangles gives the texture axes,
 * and each added face passes a filter for repeated corners before it is stored.
 */
#include "bake/geometry/shape.h"

namespace kessfall::bake {
namespace {

constexpr float kSamePlace = 1e-6f;
constexpr float kLevelNormal = 0.99f;

}  // namespace

Vec3 PolygonNormal(const std::vector<Vec3>& points) {
  Vec3 sum(0);
  // Comes to twice the area: a unit square gives a length of 2. Fewer than three points leave it
  // at 0.
  for (size_t i = 2; i < points.size(); ++i) sum += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
  const float length = glm::length(sum);
  return length > kSamePlace * kSamePlace ? sum / length : Vec3(0);
}

void Shape::AddFlat(const std::vector<Vec3>& points) {
  const Vec3 normal = PolygonNormal(points);
  if (normal == Vec3(0)) return;
  const Vec3 right = glm::normalize(glm::cross(normal, std::abs(normal.y) > kLevelNormal ? kForward : kUp));
  const Vec3 down = glm::cross(normal, right);
  Face face;
  for (const Vec3& point : points) face.push_back({point, normal, {glm::dot(point, right), glm::dot(point, down)}});
  Add(std::move(face));
}

void Shape::Add(Face face) {
  Face kept;
  for (size_t i = 0; i < face.size(); ++i) {
    // Of a run of repeated corners the last is kept, so a quad with one edge shrunk to a point
    // becomes a triangle.
    if (Distance(face[i].position, face[(i + 1) % face.size()].position) > kSamePlace) kept.push_back(face[i]);
  }
  if (kept.size() >= 3) faces.push_back(std::move(kept));
}

Bounds Shape::Extent() const {
  Bounds bounds;
  for (const Face& face : faces) {
    for (const Corner& corner : face) bounds.Include(corner.position);
  }
  return bounds;
}

}  // namespace kessfall::bake
