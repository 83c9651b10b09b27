#include "bake/pictures/lens.h"

#include "platform/content/codecs.h"

namespace kessfall::bake::pictures {
namespace {

constexpr float kFieldOfView = 40;
constexpr float kFill = 0.9f;

/// The nearest place, in the lens's own axes, from which no vertex is further off the axis than `spread`.
Vec3 FittingPlace(const Mesh& mesh, const Quat& rotation, const Vec2& spread) {
  // Each side of the view slides in until it touches a vertex; opposite sides then meet at the place.
  Vec2 low(kInfinity), high(-kInfinity);
  for (const Vertex& vertex : mesh.vertices) {
    const Vec3 point = glm::inverse(rotation) * vertex.position;
    low = glm::min(low, Vec2(point) + spread * point.z);
    high = glm::max(high, Vec2(point) - spread * point.z);
  }
  const Vec2 depth = (low - high) / (2.0f * spread);
  return {(low + high) / 2.0f, std::min(depth.x, depth.y)};
}

}  // namespace

Vec3 Lens::Through(const Vec2& point) const {
  return rotation * glm::normalize(Vec3(spread * Vec2(2 * point.x - 1, 1 - 2 * point.y), 1));
}

Lens ReadLens(const Data& camera, float aspect, const Mesh& mesh) {
  const Vec2 spread = Vec2(aspect, 1) * std::tan(glm::radians(DecodeOr(camera, "fieldOfView", kFieldOfView) / 2));
  if (camera.Has("at")) {
    camera.AllowKeys({"fieldOfView", "at", "look", "roll"});
    const Vec3 position = Decode<Vec3>(camera["at"]);
    const Quat roll = Euler(0, 0, DecodeOr(camera, "roll", 0.0f));
    return {position, LookRotation(Decode<Vec3>(camera.At("look")) - position) * roll, spread};
  }
  camera.AllowKeys({"fieldOfView", "turn", "fill"});
  const Quat rotation = DecodeOr(camera, "turn", Yaw(180));
  return {rotation * FittingPlace(mesh, rotation, spread * DecodeOr(camera, "fill", kFill)), rotation, spread};
}

}  // namespace kessfall::bake::pictures
