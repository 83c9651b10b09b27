/*
 * Copies a mesh into an Embree scene, answers ray queries against it, and supplies the points and
 * directions that rays are spread by. A scene is filled and committed once, in its constructor;
 * queries afterwards only read it and keep their own state on the stack, which lets threads share
 * it. One device serves all scenes of the process.
 */
#include "bake/geometry/ray_scene.h"

#include <embree3/rtcore.h>

#include <algorithm>

namespace kessfall::bake {
namespace {

RTCScene NewScene() {
  // The oven's jobs already fill the cores, and one instruction set gives the same hits on every machine.
  static const std::unique_ptr<RTCDeviceTy, void (*)(RTCDevice)> device(rtcNewDevice("threads=1,max_isa=sse2"),
                                                                        rtcReleaseDevice);
  if (!device) throw std::runtime_error("Embree could not be started");
  return rtcNewScene(device.get());
}

// `reach` counts in lengths of `direction`. The fields left out are zero, so the ray starts right
// at its origin.
RTCRay Ray(const Vec3& origin, const Vec3& direction, float reach) {
  return {.org_x = origin.x,
          .org_y = origin.y,
          .org_z = origin.z,
          .dir_x = direction.x,
          .dir_y = direction.y,
          .dir_z = direction.z,
          .tfar = reach,
          .mask = ~0u};
}

}  // namespace

RayScene::RayScene(const Mesh& mesh) : scene_(NewScene(), rtcReleaseScene) {
  RTCDevice device = rtcGetSceneDevice(scene_.get());
  RTCGeometry geometry = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
  // Gives back the extra reference from rtcGetSceneDevice; the static pointer in NewScene keeps
  // the device alive.
  rtcReleaseDevice(device);
  auto* positions = static_cast<Vec3*>(rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                                               sizeof(Vec3), mesh.vertices.size()));
  std::ranges::transform(mesh.vertices, positions, &Vertex::position);
  auto* indices = static_cast<uint32_t*>(rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                                                 3 * sizeof(uint32_t), mesh.indices.size() / 3));
  std::ranges::copy(mesh.indices, indices);
  rtcCommitGeometry(geometry);
  rtcAttachGeometry(scene_.get(), geometry);
  rtcReleaseGeometry(geometry);
  // Trades speed for rays that don't slip through between neighbouring triangles. It has to be set
  // before the commit.
  rtcSetSceneFlags(scene_.get(), RTC_SCENE_FLAG_ROBUST);
  rtcCommitScene(scene_.get());
}

std::optional<RayScene::Hit> RayScene::Cast(const Vec3& origin, const Vec3& direction, float reach) const {
  RTCRayHit query{.ray = Ray(origin, direction, reach), .hit = {.geomID = RTC_INVALID_GEOMETRY_ID}};
  RTCIntersectContext context;
  rtcInitIntersectContext(&context);
  rtcIntersect1(scene_.get(), &context, &query);
  const RTCHit& hit = query.hit;
  if (hit.geomID == RTC_INVALID_GEOMETRY_ID) return std::nullopt;
  return Hit{.distance = query.ray.tfar,
             .triangle = hit.primID,
             .weights = {1 - hit.u - hit.v, hit.u, hit.v},
             .isBack = glm::dot(Vec3(hit.Ng_x, hit.Ng_y, hit.Ng_z), direction) > 0};
}

bool RayScene::IsBlocked(const Vec3& from, const Vec3& to) const {
  // The direction is not normalised, so a reach of 1 ends exactly at `to`.
  RTCRay ray = Ray(from, to - from, 1);
  RTCIntersectContext context;
  rtcInitIntersectContext(&context);
  rtcOccluded1(scene_.get(), &context, &ray);
  return ray.tfar < 0;
}

// The products wrap around, which keeps just their fraction. The shift leaves 24 bits, which a
// float holds exactly, so a coordinate stays below 1.
Vec2 SpreadPoint(uint32_t index) {
  // Steps of the inverse of the plastic number and its square, in 32-bit fixed point.
  return Vec2((index * 3242174889u + (1u << 31)) >> 8, (index * 2447445414u + (1u << 31)) >> 8) / 16777216.0f;
}

// `normal` must be of unit length. The root spreads points evenly over a disc, which is then
// raised onto the hemisphere: a point.y of 0.25 goes 0.5 sideways and 0.87 up. A normal near kUp
// needs the other helper axis, since their cross product would shrink to nothing.
Vec3 HemisphereDirection(const Vec3& normal, const Vec2& point) {
  const Vec3 across = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight));
  const float angle = 2 * kPi * point.x;
  return (across * std::cos(angle) + glm::cross(normal, across) * std::sin(angle)) * std::sqrt(point.y) +
         normal * std::sqrt(1 - point.y);
}

}  // namespace kessfall::bake
