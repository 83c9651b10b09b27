// The course of the disease, from the first voices to the ward.
#include <algorithm>

#include "creatures/senses.h"
#include "events/heavy/infection_chamber.h"
#include "events/kit/level_routine.h"
#include "facility/door_culling.h"
#include "facility/places.h"
#include "facility/room_activation.h"
#include "persistence/save_load.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/blink.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "player/player.h"
#include "player/posture.h"
#include "player/sprint_meter.h"
#include "player/view/forced_look.h"
#include "shell/settings/settings.h"

namespace kessfall {
namespace {

constexpr float kGrowth = 0.25f;  // in a second

/// Each shows once, and takes the infection a whole step further.
struct Symptom {
  float level;
  std::string_view voice;
  std::string_view hint;
};
// The levels lie at least 5 apart, so the jump to level + 1 never reaches the next symptom in the
// same pass.
constexpr Symptom kSymptoms[] = {
    {10, "SFX/ZRN/008/Voices0.ogg", {}}, {20, {}, "game.zrn008.a1"},          {25, "SFX/ZRN/008/Voices1.ogg", {}},
    {40, "SFX/ZRN/008/Voices2.ogg", {}}, {55, "SFX/ZRN/008/Voices3.ogg", {}}, {60, {}, "game.zrn008.a2"},
    {70, "SFX/ZRN/008/Voices4.ogg", {}}, {80, {}, "game.zrn008.a3"},          {85, "SFX/ZRN/008/Voices5.ogg", {}},
};
constexpr float kFinalStage = 91.5f;
// Succumb runs while the infection is from 91.5 up to, but not including, this value.
constexpr float kPastFinalStage = 92;

/// Where nobody could find the player and carry them to the ward. Without a death, they get over it.
struct FarPlace {
  std::string_view name;
  std::string_view death;
};
constexpr FarPlace kFarPlaces[] = {
    {places::kMaskDimension, "game.zrn008.death1"},
    {places::kGateA, "game.zrn008.death2"},
    {places::kGateB, "game.zrn008.death3"},
    {places::kForest, {}},
    {places::kPocketDimension, {}},
};

constexpr float kFaintSeconds = 3.5f;
constexpr float kFeverBlur = 0.7f;
constexpr float kWardBloodloss = 50;
constexpr float kWardInjuries = 2;
// In units a second. The three walks last 11 seconds together, so they cover 8.25 units at most.
constexpr float kShambleSpeed = 0.75f;
constexpr float kStoop = 0.45f;
constexpr float kWakingSeconds = 3;
constexpr float kUnnoticedSeconds = 2.5f;
constexpr float kCorneredSeconds = 5.5f;
constexpr float kDarkSeconds = 10;
constexpr float kKillingSeconds = 3;

}  // namespace

void ZRN008::UpdateInfect() {
  if (infection <= 0 || !Health::instance || Health::instance->HasDied()) return;
  // The growth is added per call, with no regard to frame time. The amulet halts it but does not
  // lower what is there, and the checks below still run.
  if (!ItemsStatus::instance->AmuletProtects()) infection += kGrowth;
  for (const Symptom& symptom : kSymptoms) {
    if (infection < symptom.level || infection >= symptom.level + 1) continue;
    // Leaves the symptom's window at once. At 9.75 a call brings 10, plays the first voice and
    // sets 11; without the jump the voice would come again at 10.25, 10.5 and 10.75.
    infection = symptom.level + 1;
    if (symptom.voice.empty()) {
      ShowHint(symptom.hint);
    } else {
      PlayAtPlayer(symptom.voice);
    }
  }
  if (infection >= kFinalStage && infection < kPastFinalStage) Succumb();
}

void ZRN008::Succumb() {
  FindComponent<kessfall::Blink>()->EnableBlackScreenForTime(kFaintSeconds);
  if (!Settings::instance || !Settings::instance->high_fps) HoldBlur(kFeverBlur);
  // Three outcomes: a room outside the table leads to the ward, a listed one with a death kills,
  // and a listed one without a death does neither.
  const auto place = std::ranges::find(kFarPlaces, RoomTemplates::instance->roomName, &FarPlace::name);
  if (place == std::end(kFarPlaces)) {
    // Lifted out of the final window before the routine starts, so the next UpdateInfect does not
    // start a second one beside it.
    infection = kPastFinalStage;
    StartLevelRoutine(WakeInWard());
  } else if (!place->death.empty()) {
    KillPlayer(place->death);
  }
}

Routine ZRN008::WakeInWard() {
  // Serves the way to the ward and the way back. The player skips the rooms between, so the room
  // at the goal and the doors are brought up to date by hand.
  const auto carryTo = [](const Vec3& position) {
    PlayerObject().SetPosition(position);
    ActivateRoomAt(position);
    CullDoors();
  };
  const Ref<LookAtSomePoint> gaze = FindComponent<LookAtSomePoint>();
  // Has to be noted before the first carryTo, as it is the place a survivor returns to.
  const Vec3 faintedAt = PlayerObject().Position();
  FindComponent<Stamina>()->ChangeMaxStamina(0);
  scientist->Owner().SetActive(true);
  gaze->toLook = throat_;
  gaze->offset = -kUp;
  carryTo(teleportPoint->Position());
  co_await Shamble(kWakingSeconds);

  PlayerBody().SetEnabled(false);
  // The faint's black screen lasts 3.5 seconds and only 3 have passed, so the drop happens in the
  // dark. Shamble starts from the player's current height, which keeps them stooped in both walks
  // that follow.
  PlayerObject().SetPosition(PlayerObject().Position() - kUp * kStoop);
  AnimTest::instance->fakeWalk = true;
  PlayAtPlayer("SFX/ZRN/008/KillScientist1.ogg");
  co_await Shamble(kUnnoticedSeconds);
  scientist->CrossFade("cornered", 0.2f);
  co_await Shamble(kCorneredSeconds);

  AnimTest::instance->fakeWalk = false;
  // Longer than the three seconds of the killing, so a survivor's return is still hidden.
  FindComponent<kessfall::Blink>()->EnableBlackScreenForTime(kDarkSeconds);
  PlayAtPlayer("SFX/ZRN/008/KillScientist2.ogg");
  co_await Seconds(kKillingSeconds);
  gaze->toLook = nullptr;
  KillPlayer("game.zrn008.death4");
  // Lifts the ban that Shamble kept renewing.
  AllowSaving(true);

  // The ward has no door, so a player who can't die is taken back.
  if (Health::instance->HasDied()) co_return;
  carryTo(faintedAt);
  PlayerBody().SetEnabled(true);
  // Makes up for the maximum stamina of 0 set at the start of the routine.
  ItemsStatus::instance->ApplyRingToStamina();
  Health::instance->HealFully();
  Health::instance->noBlurChange = false;
  // Zero means not infected: UpdateInfect returns at once from now on.
  infection = 0;
}

// Walks the player towards the scientist for the given time, or until death, and writes position,
// wounds and the saving ban anew every frame.
Routine ZRN008::Shamble(float seconds) {
  // Kept here, so that the player's own steps count for nothing.
  Vec3 at = PlayerObject().Position();
  // Taken at the player's own height, so the walk stays level however high the throat is.
  const Vec3 goal(throat_->Position().x, at.y, throat_->Position().z);
  for (; seconds > 0 && !Health::instance->HasDied(); seconds -= Time::Delta()) {
    at = MoveTowards(at, goal, kShambleSpeed * Time::Delta());
    PlayerObject().SetPosition(at);
    AllowSaving(false);  // again and again, since arriving in the room allows it
    Health::instance->Bloodloss = kWardBloodloss;
    Health::instance->Injuries = kWardInjuries;
    co_await NextFrame();
  }
}

}  // namespace kessfall
