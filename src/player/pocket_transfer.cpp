// The two ways into the pocket dimension.
#include "creatures/zrn106.h"
#include "facility/door_culling.h"
#include "facility/level_hub.h"
#include "facility/places.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/first_person_controller.h"
#include "player/health.h"
#include "player/player.h"
#include "player/posture.h"
#include "player/sprint_meter.h"
#include "player/view/motion_blur.h"
#include "shell/sound/music_player.h"

namespace kessfall {
namespace {

constexpr float kFallBlur = 0.8f;
constexpr float kFallSeconds = 3;
constexpr float kSinkingSeconds = 2;
constexpr float kWakingSeconds = 5.5f;
// Half a second longer than kWakingSeconds, so the cover outlasts the wait in ArriveInPD, after
// which the body is switched on.
constexpr float kSuddenCoverSeconds = 6;

constexpr float kArrivalHeight = 1.6f;
constexpr float kViewRoll = 15;
constexpr float kWadingSpeed = 1.5f;

}  // namespace

void Health::TeleportToPD() {
  if (!died_) StartRoutine(FallIntoPD());
}

void Health::TeleportToPDNoAnim(const std::string& message) {
  if (died_) return;
  FindComponent<Blink>()->EnableBlackScreenForTime(kSuddenCoverSeconds);
  StartRoutine(ArriveInPD(message));
}

Routine Health::FallIntoPD() {
  PlayerBlur().blurAmount = kFallBlur;
  AnimTest::instance->Death();
  // The body stays off until the end of ArriveInPD, 3 + 2 + 5.5 = 10.5 s later.
  PlayerBody().SetEnabled(false);
  co_await Seconds(kFallSeconds);
  if (const auto captor = FindComponent<ZRN106AI>()) captor->stop();
  // 2 + 5.5 = 7.5 s of black span the sinking and the wait in ArriveInPD.
  FindComponent<Blink>()->EnableBlackScreenForTime(kSinkingSeconds + kWakingSeconds);
  co_await Seconds(kSinkingSeconds);
  // A death during the waits ends the transfer here, before Return would clear the fall.
  if (died_) co_return;
  AnimTest::instance->Return();
  Routine arrival = ArriveInPD({});
  co_await arrival;
}

// The message is taken by value because it is read after a wait, when the caller's string may be
// gone.
Routine Health::ArriveInPD(std::string message) {
  if (const auto music = FindComponent<Ambience>()) music->Stop();
  PlayAtPlayer("SFX/Room/PocketDimension/Enter.ogg");
  AnimTest::instance->ChangeRotation(kViewRoll);
  const Ref<Stamina> stamina = FindComponent<Stamina>();
  stamina->run = false;
  // A maximum of 0 darkens the whole meter and brings `m` to 0 or less, where Shift can't switch
  // the sprint on.
  stamina->ChangeMaxStamina(0);
  const auto controller = GetComponent<FirstPersonController>();
  controller->m_RunSpeed = 0;
  controller->m_WalkSpeed = kWadingSpeed;
  Owner().SetPosition(FindObject(places::kPocketDimension, Inactive::kInclude)->Position() + kUp * kArrivalHeight);
  CullDoors();

  co_await Seconds(kWakingSeconds);
  if (died_) co_return;
  PlayerBlur().InPD();
  PlayMusic("pd");
  PlayerBody().SetEnabled(true);
  if (!message.empty()) RoomTemplates::instance->ShowText(message);
}

}  // namespace kessfall
