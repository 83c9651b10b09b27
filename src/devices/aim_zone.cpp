/*
 * While the player is inside, each frame casts a ray through the middle of the screen and moves
 * the hand marker to the control it finds. A tap goes to the subclass through Operate. Leaving the
 * volume or switching the zone off gives the marker back.
 */
#include "devices/aim_zone.h"

#include "facility/level_hub.h"
#include "facility/tags.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/screen_marker.h"

namespace kessfall {

void AimZone::Describe(Fields& fields) {
  fields.State("rayEnabled", rayEnabled);
  fields.State("target", target_);
}

void AimZone::OnTriggerEnter(Collider& other) {
  if (other.HasTag(tags::kPlayer)) rayEnabled = true;
}

void AimZone::OnTriggerExit(Collider& other) {
  if (!other.HasTag(tags::kPlayer)) return;
  rayEnabled = false;
  AimAt(nullptr);
}

void AimZone::Update() {
  if (!rayEnabled) return;
  // Tested before the new ray, so a tap works the control that the marker already showed;
  // HoldsMarker also rules out a null target_.
  if (Input::PointerDown() && HoldsMarker()) Operate(*target_);
  const Camera::Ray ray = Camera::Main()->ViewportRay(Vec2(0.5f));
  if (const auto hit = Physics::Raycast(ray.origin, ray.direction)) AimAt(ControlAt(hit->Object()));
}

bool AimZone::HoldsMarker() const {
  const Ref<ttt> marker = target_ ? ttt::HandMarker() : nullptr;
  return marker && marker->objectToFollow == target_;
}

void AimZone::AimAt(Ref<GameObject> control) {
  // Zones overlap one another and the reach of door buttons, so each gives up only a marker that it holds.
  if (control) {
    ttt::HandMarker()->objectToFollow = control;
  } else if (HoldsMarker()) {
    ttt::HandMarker()->objectToFollow = RoomTemplates::instance ? RoomTemplates::instance->usehand : nullptr;
  }
  target_ = control;
}

}  // namespace kessfall
