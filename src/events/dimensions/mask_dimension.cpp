/*
 * Takes the player to the mask's dimension and back to where they left. Teleport stores position
 * and rotation, and both directions go through Cross, whose NoticePlayer call leads to OnArrival
 * or OnDeparture. These switch the creatures and change the camera's sight.
 */
#include "events/dimensions/mask_dimension.h"

#include "creatures/zrn106.h"
#include "facility/door_culling.h"
#include "facility/level_hub.h"
#include "facility/places.h"
#include "persistence/save_load.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/first_person_controller.h"
#include "player/player.h"
#include "shell/sound/music_player.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kCrossingSeconds = 0.2f;
constexpr float kSight = 100;

}  // namespace

KESSFALL_COMPONENT(ZRN1499Dimension);

void ZRN1499Dimension::Describe(Fields& fields) {
  FarPlace::Describe(fields);
  fields.Required("point", point);
  fields.Required("NPCs", NPCs);
  fields.Required("audio", audio);
  fields.State("old_pos", old_pos);
}

void ZRN1499Dimension::Teleport() {
  AllowSaving(false);
  RoomTemplates& hub = *RoomTemplates::instance;
  hub.DropHand();
  hub.DropPickUp();
  hub.roomName = places::kMaskDimension;
  PlayMusic("1499");
  // Has to be read before Cross, which moves the player.
  old_pos = PlayerObject().Position();
  old_rot = PlayerObject().Rotation();
  Cross(point->Position(), "SFX/ZRN/1499/Enter.ogg");
  if (const auto hunter = FindComponent<ZRN106AI>(); hunter && hunter->gotoplayer) hunter->stop();
}

void ZRN1499Dimension::Back() {
  AllowSaving(!surfaceSight_);  // There is no saving on the surface either.
  GameObject& player = PlayerObject();
  player.SetRotation(old_rot);
  // Mouse look keeps a target rotation of its own, and would turn the player away again if it
  // weren't set as well.
  player.GetComponent<FirstPersonController>()->m_MouseLook.m_CharacterTargetRot = old_rot;
  Cross(old_pos, "SFX/ZRN/1499/Exit.ogg");
}

void ZRN1499Dimension::Cross(const Vec3& destination, std::string_view sound) {
  audio->PlayOneShot(SoundContainer::GetClip(sound));
  FindComponent<Blink>()->EnableBlackScreenForTime(kCrossingSeconds);
  PlayerObject().SetPosition(destination);
  CullDoors();
  // Goes by position, so it has to follow the move.
  NoticePlayer();
}

void ZRN1499Dimension::OnArrival() {
  NPCs->SetActive(true);
  camera_ = PlayerObject().GetComponentInChildren<Camera>();
  // A sky background on arrival means the player came from the surface, and its sight is kept for
  // the way back; empty means they came from inside.
  surfaceSight_ = camera_->background == Background::kSky ? std::optional(camera_->farClip) : std::nullopt;
  camera_->farClip = kSight;
  camera_->background = Background::kSky;
}

void ZRN1499Dimension::OnDeparture() {
  NPCs->SetActive(false);
  // No camera has been stored if the player leaves without an arrival having run.
  if (!camera_) return;
  camera_->farClip = surfaceSight_.value_or(Lens().farClip);
  if (!surfaceSight_) camera_->background = Background::kColor;
}

}  // namespace kessfall
