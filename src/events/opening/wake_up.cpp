/*
 * Sets up the opening and gets the player out of bed. Start puts the world into its state for the
 * opening and holds the player at the spawn point, then GetUp plays the animation and hands the
 * controls back. OnDisable undoes the fog, the view distance and the hub's flag, while saving
 * stays forbidden until the outbreak allows it.
 */
#include "events/opening/wake_up.h"

#include "events/opening/script.h"
#include "facility/level_hub.h"
#include "facility/tags.h"
#include "persistence/save_load.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/first_person_controller.h"
#include "player/player.h"
#include "player/posture.h"
#include "player/view/player_fog.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr char kFogReason[] = "IntroSeq";
constexpr float kFarClipWithoutFog = 150;
constexpr float kFarClipInFog = 22.5f;
constexpr float kLightsDelay = 0.1f;
constexpr std::string_view kGettingUp = "WakeUp";

void SetFarClip(float distance) {
  if (const Ref<Camera> camera = Camera::Main()) camera->farClip = distance;
}

/// The player has waited over the set, held, while it was off; it now has its floor.
void HoldPlayerAt(const GameObject& place) {
  GameObject& player = PlayerObject();
  const Ref<FirstPersonController> controller = player.GetComponent<FirstPersonController>();
  GameObject& eye = player.GetComponentInChildren<Camera>()->Owner();
  // Off before the move, so that the controller doesn't work against the new pose. The mouse look
  // is set up after it, from the new rotations.
  controller->SetEnabled(false);
  player.SetPose(place.Position(), place.Rotation());
  eye.SetLocalRotation({});
  controller->m_MouseLook.Init(player, eye);
  PlayerBody().SetEnabled(true);
}

}  // namespace

KESSFALL_COMPONENT(WakeUp);

void WakeUp::Describe(Fields& fields) {
  fields.Required("spawnPoint", spawnPoint);
  fields.Required("clip", clip);
}

void WakeUp::Start() {
  RoomTemplates& hub = *RoomTemplates::instance;
  hub.intro = true;
  hub.roomName = tags::kStartRoom;
  AllowSaving(false);
  PlayerFog::Add(kFogReason);
  SetFarClip(kFarClipWithoutFog);
  Audio::SetReverb(Reverb::kHall);
  HoldPlayerAt(*spawnPoint);
  StartRoutine(GetUp());
}

void WakeUp::OnDisable() {
  // Has to name the same reason that Start added.
  PlayerFog::Remove(kFogReason);
  SetFarClip(kFarClipInFog);
  // The hub may already be gone when the scene is torn down, as may the camera in SetFarClip.
  if (RoomTemplates::instance) RoomTemplates::instance->intro = false;
}

Routine WakeUp::GetUp() {
  const Ref<GameObject> controls = RoomTemplates::instance->input;
  const Ref<AnimTest> posture = AnimTest::instance;
  controls->SetActive(false);
  // The posture component and the temporary animator share an object, so one is off while the
  // other plays.
  posture->SetEnabled(false);
  const Ref<Animator> view = posture->Owner().AddComponent<Animator>();
  view->SetClips(clip);
  view->Play(kGettingUp);
  FindComponent<Blink>()->EnableWhiteScreenForTime(0);

  co_await Seconds(kLightsDelay);
  PlayAtPlayer(IntroClip("Light1"));
  PlayTrack(SoundContainer::GetClip("SFX/Music/Intro.ogg"));

  // Counted from after the lights' delay, so the animation has surely ended when its animator is
  // removed.
  co_await Seconds(view->State(kGettingUp).Length());
  Destroy(view);
  posture->SetEnabled(true);
  SetPlayerMobile(true);
  controls->SetActive(true);
  ShowHint("game.intro.a1");
}

// There is one source for the music, so the chamber's track, which TriggerDoor passes, takes the
// place of the intro's.
void WakeUp::PlayTrack(Asset<AudioClip> track) const { GetComponent<AudioSource>()->Play(std::move(track)); }

}  // namespace kessfall
