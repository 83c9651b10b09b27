/*
 * Sets the camera's field of view every frame from a slow wobble and the controller's kick. The
 * wobble's strength comes from gate A, the statue's distance or blood loss, and the statue also
 * drives the motion blur. Since the blur is shared with `Health` and others, it is written only
 * while none of them holds it.
 */
#include "player/view/view_wobble.h"

#include "creatures/statue/statue.h"
#include "platform/time/time.h"
#include "player/first_person_controller.h"
#include "player/health.h"
#include "player/view/motion_blur.h"

namespace kessfall {
namespace {

constexpr float kFieldOfView = 60;
constexpr double kWobbleRate = std::numbers::pi / 4;
constexpr float kZoomPerDegree = 1.5f;
constexpr float kStatueZoom = 15;
constexpr float kStatueZoomRange = 3.5f;
constexpr float kStatueBlurRange = 6;
constexpr float kMostStatueBlur = 0.9f;
constexpr float kStatueBlurFactor = 1.5f;
constexpr float kGateZoomFactor = 4;
constexpr float kZoomPerBloodloss = 0.1f;

/// By the death fall, or by an item, a place or a creature that holds it.
bool BlurIsTaken(const Health& health) { return health.IsDead() || health.noBlurChange; }

}  // namespace

KESSFALL_COMPONENT(Zoom);

void Zoom::Describe(Fields& fields) {
  fields.State("zrn173", zrn173);
  fields.State("gateA", gateA);
  fields.State("dist", dist);
  fields.State("currentZoom", currentZoom);
  fields.State("currentBlur", currentBlur);
  fields.State("zoom", zoom);
}

void Zoom::Start() { blur = GetComponentInChildren<MotionBlur>(); }

// The faked distance stays, because `MeasureStatue` leaves `dist` alone while `zoom` is set.
void Zoom::FakeZoom(float dis) {
  if (dis == 0) return;
  dist = dis;
  zoom = true;
}

void Zoom::MeasureStatue() {
  if (zoom) return;
  // With no statue, or a captured one, the distance is exactly the range, which fails the test in
  // `Update` and so has no effect.
  dist = zrn173 && !zrn173->captured ? Distance(Position(), zrn173->Position()) : kStatueRange;
}

// Blur begins at 4, zoom only within 3.5. At a distance of 1, `currentBlur` is 3 / 6 = 0.5 and the
// blur wanted is 0.75. A faked distance changes the zoom alone, and a stronger blur from `Health`
// is left as it is.
void Zoom::DreadStatue(float strength) {
  currentZoom = strength * std::max((kStatueZoomRange - dist) / kStatueZoomRange, 0.0f);
  currentBlur = glm::clamp((kStatueRange - dist) / kStatueBlurRange, 0.0f, kMostStatueBlur);
  const float wanted = currentBlur * kStatueBlurFactor;
  const Health& health = *Health::instance;
  if (!blur->inPD && !zoom && !BlurIsTaken(health) && health.blurAmount <= wanted) blur->blurAmount = wanted;
}

void Zoom::Update() {
  const Health& health = *Health::instance;
  const float strength = std::sin(Time::Delta() / 20 + 1) * kStatueZoom;
  MeasureStatue();
  if (gateA) currentZoom = strength * kGateZoomFactor;

  if (dist < kStatueRange && !gateA) {
    DreadStatue(strength);
  } else if (health.Bloodloss > 0 && !health.IsDead()) {
    // Blood loss also replaces the strength set for gate A above.
    currentZoom = health.Bloodloss * kZoomPerBloodloss;
  } else if (!gateA && (currentZoom != 0 || currentBlur != 0)) {
    // Runs once as an effect ends, since both values are 0 afterwards; clearing the blur each
    // frame would wipe out what others set.
    currentZoom = currentBlur = 0;
    if (!blur->inPD && !BlurIsTaken(health)) blur->blurAmount = 0;
  }

  // One swing takes 8 s. A blood loss of 30 gives a zoom of 3, and so a view between 58 and 62
  // degrees before the kick.
  const float wobble = currentZoom * static_cast<float>(std::cos(Time::Now() * kWobbleRate)) / kZoomPerDegree;
  const float kick = GetComponent<FirstPersonController>()->m_FovKick.Degrees();
  blur->GetComponent<Camera>()->fieldOfView = kFieldOfView + wobble + kick;
}

}  // namespace kessfall
