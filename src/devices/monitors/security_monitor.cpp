/*
 * Renews a monitor's picture five times a second and measures how long the player keeps watching.
 * Each tick first draws the picture, then may flash the computer's face, and then either adds to
 * itemState or lets go and starts again from 0. The stages of staring all hang on that one number:
 * it changes the camera shown, holds the player's gaze and pulse, darkens the screen and finally
 * kills.
 */
#include "devices/monitors/security_monitor.h"

#include "facility/level_hub.h"
#include "facility/tags.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "player/heartbeat.h"
#include "player/player.h"
#include "player/view/forced_look.h"
#include "player/view/motion_blur.h"
#include "player/view/screen_brightness.h"
#include "shell/settings/settings.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr float kTicksPerSecond = 5;
// One tick in 100, at five a second, makes a flash about every 20 seconds.
constexpr int kFlashOdds = 100;
constexpr float kFlashSeconds = 0.1f;
constexpr int kFlickerOdds = 8;

// The stages of staring, in seconds.
constexpr float kHeld = 5;
constexpr float kShocked = 12;
constexpr float kFlickering = 13;
constexpr float kDead = 25;
constexpr float kPitchDark = 30;

// Monitors already run while the facility is being generated, so they keep off the game's own stream.
bool Chance(int odds) { return Random::Cosmetic().Range(0, odds) == 0; }

void ScaleBrightness(float share) {
  const Ref<ScreenBrightness> screen = FindComponent<ScreenBrightness>();
  if (screen) screen->brightness = share * (Settings::instance ? Settings::instance->brightnessValue : 1);
}

}  // namespace

KESSFALL_COMPONENT(CameraMonitor);

void CameraMonitor::Describe(Fields& fields) {
  fields.Required("cam", cam);
  fields.Required("mesh", mesh);
  fields.Required("sprites", sprites);
  fields.Required("zrn079", zrn079);
  fields.Required("zrn079clips", zrn079clips);
  fields.Optional("ignoreZRN895", ignoreZRN895);
  fields.State("itemState", itemState);
}

void CameraMonitor::OnEnable() {
  InvokeRepeating(&CameraMonitor::miniUpdate, 1 / kTicksPerSecond, 1 / kTicksPerSecond);
}

void CameraMonitor::OnDisable() {
  CancelInvoke();
  // Without any more ticks nothing else would give the player back their gaze, pulse and
  // brightness.
  LetGo();
}

void CameraMonitor::miniUpdate() {
  // Comes first, as it puts the camera's picture over whatever Torment showed on the last tick.
  RenewPicture();
  if (ignoreZRN895 || !Health::instance) return;
  MaybeFlash079();
  // A single tick without the feed or the view, or with 714 worn, sets the staring back to 0.
  if (RoomTemplates::instance->zrn895video && !ItemsStatus::instance->wearing714 && SeePlayer()) {
    TakeHoldOfTheWatcher();
  } else {
    LetGo();
  }
}

void CameraMonitor::RenewPicture() {
  Ref<Camera> source = cam;
  if (itemState >= kHeld) {
    const Ref<GameObject> coffinCamera = FindWithTag(tags::kCoffinCamera);
    // Without a coffin camera nothing is drawn, and the last picture stays on the screen.
    source = coffinCamera ? coffinCamera->GetComponent<Camera>() : nullptr;
    if (source) source->GetComponentInParent<Animator>()->SetEnabled(true);
  }
  if (source) {
    source->Render();
    cameraSprite = source->Picture();
  }
  mesh->texture = cameraSprite;
}

void CameraMonitor::MaybeFlash079() {
  if (!Chance(kFlashOdds)) return;
  mesh->texture = zrn079;
  PlayAtPlayer(Random::Cosmetic().Pick(zrn079clips));
  Invoke(&CameraMonitor::hide079, kFlashSeconds);
}

bool CameraMonitor::SeePlayer() const {
  const auto inSight = [&](std::string_view tag) {
    const Ref<GameObject> point = FindWithTag(tag);
    if (!point) return false;
    const auto hit = Physics::Raycast(mesh->Position(), point->Position() - mesh->Position());
    // The first thing that the ray meets must carry the tag itself; a wall in between is hit
    // instead and fails the test. Either of the two points is enough.
    return hit && hit->HasTag(tag);
  };
  return mesh->IsVisible() && (inSight(tags::kPlayer) || inSight(tags::kSecondPlayerPoint));
}

void CameraMonitor::TakeHoldOfTheWatcher() {
  // Rounding to whole ticks keeps float errors from adding up: 4.8 becomes 25 / 5 = 5, where the
  // hold begins.
  itemState = std::round(itemState * kTicksPerSecond + 1) / kTicksPerSecond;
  if (itemState < kHeld) return;
  FindComponent<LookAtSomePoint>()->toLook = mesh->Owner();
  Heartbeat& pulse = *FindComponent<Heartbeat>();
  pulse.noChange = true;
  ++pulse.bloodloss;
  // The share falls from about 0.83 at 5 seconds to about 0.17 at 25, so some light is left when
  // death comes.
  ScaleBrightness(Clamp01(1 - itemState / kPitchDark));

  if (itemState < kShocked) return;
  const bool shock = itemState < kFlickering;
  if (shock) {
    PlayAtPlayer("SFX/Horror/Horror0.ogg");
    // Jumping from 12 to 13 makes the shock happen once; otherwise its sound would start again on
    // each tick in between. From then on, torment comes on about one tick in eight.
    itemState = kFlickering;
  }
  if (shock || Chance(kFlickerOdds)) Torment();
  if (itemState >= kDead) Health::instance->ChangeHealthWithoutBlood(Health::kLethal, Localized("game.monitor.death"));
}

void CameraMonitor::Torment() {
  mesh->texture = Random::Cosmetic().Pick(sprites);
  // With high_fps set, only the picture changes and the blur is left out.
  if (Settings::instance && Settings::instance->high_fps) return;
  Health::instance->noBlurChange = true;
  PlayerBlur().InPD();
}

void CameraMonitor::LetGo() {
  // Runs on every tick without a watcher, so it must do nothing unless the hold had begun.
  // Otherwise it would keep overwriting the brightness and the pulse that others may have set.
  if (std::exchange(itemState, 0) < kHeld) return;
  ScaleBrightness(1);
  if (const Ref<Heartbeat> pulse = FindComponent<Heartbeat>()) {
    pulse->noChange = false;
    pulse->bloodloss = 0;
  }
  const Ref<LookAtSomePoint> gaze = FindComponent<LookAtSomePoint>();
  if (gaze && mesh) gaze->LetGoOf(mesh->Owner());
}

}  // namespace kessfall
