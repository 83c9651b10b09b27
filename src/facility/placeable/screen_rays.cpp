/*
 * Counts how many rays through a fixed grid of viewport points hit something within rayDistance;
 * Start must have found the camera and built the grid first, and a changed rayAmmount takes effect
 * only after another GetPoints.
 */
#include "facility/placeable/screen_rays.h"

#include <algorithm>

#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace kessfall {

KESSFALL_COMPONENT(OcclusionScript);

void OcclusionScript::Describe(Fields& fields) {
  fields.Optional("rayAmmount", rayAmmount);
  fields.Optional("rayDistance", rayDistance);
  fields.State("rPoints", rPoints);
  fields.Action("CastRays", this, &OcclusionScript::CastRays);
}

void OcclusionScript::Start() {
  cam = GetComponent<Camera>();
  GetPoints();
}

void OcclusionScript::GetPoints() {
  // For 1500 rays the step is about 0.0258, which gives 39 points to a row and ends in the 39th
  // row, at a height of about 0.98.
  const float step = 1 / std::sqrt(static_cast<float>(rayAmmount));
  rPoints.clear();
  for (Vec2 point(0); std::ssize(rPoints) < rayAmmount; point.x += step) {
    if (point.x > 1) point = {0, point.y + step};
    rPoints.push_back(point);
  }
}

int OcclusionScript::CastRays() {
  return std::ranges::count_if(rPoints, [this](const Vec2& point) {
    const Camera::Ray ray = cam->ViewportRay(point);
    return Physics::Raycast(ray.origin, ray.direction, static_cast<float>(rayDistance)).has_value();
  });
}

}  // namespace kessfall
