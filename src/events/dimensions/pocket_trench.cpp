/*
 * Sends a plane over the player again and again, and hurts them if it catches them. While enabled,
 * Update moves the plane, measures how far off it is, and then either seizes the view and adds
 * injuries or releases the view. OnEnable changes the camera and the fog, and OnDisable undoes
 * that.
 */
#include "events/dimensions/pocket_trench.h"

#include "facility/level_hub.h"
#include "facility/places.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "player/health.h"
#include "player/player.h"
#include "player/view/forced_look.h"
#include "player/view/player_fog.h"
#include "player/view/screen_shake.h"

namespace kessfall {
namespace {

constexpr char kFogReason[] = "PDtrenches";
constexpr float kSight = 100;
constexpr float kPassPeriod = 45;
constexpr float kReach = 20;
/// A second, for each unit that the plane is nearer than its reach.
constexpr float kInjuryRate = 0.05f;
constexpr float kShake = 4;
constexpr float kDistantVolume = 0.3f;

void SetZ(GameObject& object, float z) { object.SetPosition({object.Position().x, object.Position().y, z}); }

}  // namespace

KESSFALL_COMPONENT(PDtrenches);

void PDtrenches::Describe(Fields& fields) {
  fields.Required("plane", plane);
  fields.Required("move", move);
  fields.Required("spawn", spawn);
  fields.Required("speed", speed);
  fields.Required("source", source);
  fields.Optional("next", next);
  fields.State("canLook", canLook);
}

void PDtrenches::OnEnable() {
  canLook = true;
  camera_ = PlayerObject().GetComponentInChildren<Camera>();
  camera_->farClip = kSight;
  camera_->clearColor = Color::Bytes(0, 30, 30);
  PlayerFog::Add(kFogReason);
}

void PDtrenches::OnDisable() {
  PlayerFog::Remove(kFogReason);
  // The fog is removed before this check because it needs neither the camera nor the hub, and
  // either may be gone.
  if (!camera_ || !RoomTemplates::instance) return;
  ReleaseView();
  camera_->clearColor = Atmosphere::Current().fogColor;
  if (RoomTemplates::instance->roomName != places::kMaskDimension) camera_->farClip = Lens().farClip;
}

void PDtrenches::Update() {
  if (!camera_) return;
  Health& health = *Health::instance;
  Fly(health.Position().z);
  // Only x counts: height is ignored, and Fly has just matched z. At 4 units the injury is (20 -
  // 4) * 0.05 = 0.8 a second; at 20 it is nothing.
  const float distance = std::abs(plane->Position().x - health.Position().x);
  source->volume = distance <= kReach ? 1 : kDistantVolume;
  if (distance > kReach || !canLook || health.HasDied()) return ReleaseView();
  SeizeView();
  health.Injuries += (kReach - distance) * kInjuryRate * Time::Delta();
}

// With next at 0, the first pass starts at once. A plane that has reached move waits there until
// 45 seconds have passed since it left spawn.
void PDtrenches::Fly(float playerZ) {
  next -= Time::Delta();
  if (next <= 0) {
    plane->SetPosition(spawn->Position());
    next = kPassPeriod;
  }
  plane->SetPosition(MoveTowards(plane->Position(), move->Position(), speed * Time::Delta()));
  SetZ(*move, playerZ);
  SetZ(*plane, playerZ);
}

void PDtrenches::SeizeView() {
  const auto shake = camera_->GetComponent<ScreenShake>();
  shake->shakeWithOutTime = true;
  shake->shakeAmount = kShake;
  camera_->GetComponent<LookAtSomePoint>()->toLook = plane;
}

void PDtrenches::ReleaseView() {
  const auto gaze = camera_->GetComponent<LookAtSomePoint>();
  const auto shake = camera_->GetComponent<ScreenShake>();
  if (!gaze || !shake) return;
  // The death fall aims the view too.
  if (gaze->toLook == plane) gaze->toLook = nullptr;
  shake->shakeWithOutTime = false;
  // A shake that is still running keeps its strength.
  if (!shake->isRunning) shake->shakeAmount = 0;
}

}  // namespace kessfall
