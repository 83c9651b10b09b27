/*
 * Works out a canvas's size in units and where a panel lies in the world.
 */
#include "platform/ui/canvas.h"

#include "platform/input/input.h"

namespace kessfall {

KESSFALL_COMPONENT(Canvas);

float Canvas::ScreenPixelsPerUnit() {
  // At least one pixel, so that Size never divides by zero. A 1920x1080 screen gives min(1.6, 1.5)
  // = 1.5, so 1280x720 units.
  const Vec2 screen = glm::max(Input::ScreenSize(), 1.0f);
  return std::min(screen.x / kLeastWidth, screen.y / kLeastHeight);
}

Vec2 Canvas::Size() const { return panel ? *panel : Input::ScreenSize() / ScreenPixelsPerUnit(); }

Mat4 Canvas::PanelToWorld() const {
  // Shifts by half the size, so the panel's middle lands on the object's origin.
  return Owner().WorldMatrix() * PoseMatrix(Vec3(-Size() / 2.0f * unitSize, 0), {}, Vec3(unitSize));
}

void Canvas::Describe(Fields& fields) {
  fields.Optional("order", order);
  fields.Optional("panel", panel);
  fields.Optional("unitSize", unitSize);
}

}  // namespace kessfall
