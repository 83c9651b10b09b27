/*
 * Holds the steps that the gate events share: switching the world from the facility to the open
 * air, posing armed figures, taking control from the player and closing the game. ComeToSurface
 * builds on ShowDaylight, and that on ShowSky, which volumes can also call by itself.
 */
#include "events/gates/surface.h"

#include "devices/door.h"
#include "devices/elevator.h"
#include "facility/room.h"
#include "interface/end_screen.h"
#include "persistence/save_load.h"
#include "platform/animation/animator.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "player/first_person_controller.h"
#include "player/health.h"
#include "player/player.h"
#include "player/view/forced_look.h"
#include "player/view/screen_shake.h"
#include "shell/sound/music_player.h"
#include "shell/sound/zone_ambient.h"

namespace kessfall {
namespace {

constexpr float kSight = 150;
constexpr float kHazeEnd = 350;
constexpr float kStanceSeconds = 0.3f;
const Color kDaylight = Color::Bytes(96, 100, 106);

}  // namespace

void ShowSky() {
  const Ref<Camera> camera = Camera::Main();
  // Without a main camera only this part is skipped; ShowDaylight still sets the haze and the
  // light.
  if (!camera) return;
  camera->farClip = kSight;
  camera->background = Background::kSky;
}

void ShowDaylight(GameObject& yard) {
  yard.SetActive(true);
  ShowSky();
  Atmosphere& air = Atmosphere::Current();
  air.fogEnd = kHazeEnd;
  air.fogColor = kWhite;
  air.ambient = kDaylight;
}

void ComeToSurface(GameObject& yard) {
  ShowDaylight(yard);

  if (const auto music = FindComponent<Ambience>()) music->Stop();
  for (const Ref<ZoneAmbient>& drone : FindComponents<ZoneAmbient>()) drone->audios->Stop();
  // There is nothing left below to ride down to, or to save.
  yard.GetComponentInParent<Rooms>()->GetComponentInChildren<Elevator>()->door2->ConnectButtons(false);
  AllowSaving(false);
}

void TakeStance(GameObject& figure, std::string_view clip) {
  Animator& animator = *figure.GetComponent<Animator>();
  // Callers repeat this every frame or every tenth of a second. Without the test, each call would
  // restart the 0.3 second fade before it was done.
  if (!animator.IsPlaying(clip)) animator.CrossFade(clip, kStanceSeconds);
}

void ShakeView(float degrees, float duration) { FindComponent<ScreenShake>()->ShakeCamera(degrees, duration); }

void ShutForGood(DoorScript& door) {
  door.Force(false);
  // Shutting alone would leave the buttons able to open it again.
  door.ConnectButtons(false);
}

void HoldPlayerBefore(const GameObject& party) {
  PlayerObject().GetComponent<FirstPersonController>()->SetEnabled(false);
  PlayerObject().GetComponentInChildren<LookAtSomePoint>()->toLook = party.Find("Leader/Face");
}

void HideTouchControls() { FindComponent<EndScreen>()->input->SetActive(false); }

void EndGame(Ending ending, GameObject& overlay) {
  overlay.SetActive(false);
  // Callers pause for seconds before this, and the player can die meanwhile. The number passed is
  // the position in Ending, so kShot is 2, and reordering the enum would change the screens.
  if (!Health::instance->HasDied()) FindComponent<EndScreen>()->Show(static_cast<int>(ending));
}

}  // namespace kessfall
