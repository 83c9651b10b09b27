/*
 * Works out the yaw afresh from the clock each frame, so no error builds up.
 */
#include "shell/menu/menu_camera.h"

#include <cmath>
#include <numbers>

#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

constexpr float kSwingDegrees = 45;
constexpr double kPeriodSeconds = 16;

}  // namespace

KESSFALL_COMPONENT(MainMenuCamera);

void MainMenuCamera::Update() {
  Vec3 angles = Owner().LocalEulerAngles();
  // The yaw is -45 at 0 s, 0 at 4 s and +45 at 8 s.
  angles.y = -kSwingDegrees * static_cast<float>(std::cos(2 * std::numbers::pi * Time::Now() / kPeriodSeconds));
  Owner().SetLocalRotation(Euler(angles));
}

}  // namespace kessfall
