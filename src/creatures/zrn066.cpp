/*
 * Draws lots every five seconds to stroll, to charge at the player or to stop and perform. RollTo
 * starts the movement for the first two, and Perform halts it. Update matches the clip and the
 * rolling sound to the real speed and, during a charge, watches for the moment it comes close
 * enough to deafen the player.
 */
#include "creatures/zrn066.h"

#include "creatures/habits.h"
#include "creatures/senses.h"
#include "devices/door.h"
#include "devices/elevator.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/health.h"
#include "player/player.h"
#include "player/view/motion_blur.h"
#include "player/view/screen_shake.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kTickSeconds = 5;
constexpr float kFadeSeconds = 0.3f;

// Out of every 40 ticks.
constexpr int kDraws = 40;
constexpr int kStrolls = 20;
constexpr int kCharges = 6;

constexpr float kStrollDistance = 5;
constexpr float kChargeDistance = 7;
constexpr float kFanfareDistance = 2;
constexpr float kDoorReach = 15;
constexpr float kBlur = 0.9f;
constexpr float kShakeDegrees = 50;
constexpr float kShakeDuration = 15;

}  // namespace

KESSFALL_COMPONENT(ZRN066);

void ZRN066::Describe(Fields& fields) {
  fields.Required("anim", anim);
  fields.Required("agent", agent);
  fields.Required("roll", roll);
  fields.Required("sounds", sounds);
  fields.State("player", player);
  fields.State("moveToPlayer", moveToPlayer);
}

void ZRN066::Start() {
  eric = SoundContainer::GetClips("SFX/ZRN/066/Eric{0}.ogg", 1, 3);
  notes = SoundContainer::GetClips("SFX/ZRN/066/Notes{0}.ogg", 1, 6);
  InvokeRepeating(&ZRN066::miniUpdate, kTickSeconds, kTickSeconds);
}

void ZRN066::Update() {
  // The clip turns the body as far as it rolls at the agent's full speed.
  const float pace = glm::length(agent->Velocity()) / agent->speed;
  anim->State("walk").speed = pace;
  roll->volume = Clamp01(pace);
  if (moveToPlayer && DistanceToPlayer(Position()) < kFanfareDistance) Deafen();
}

void ZRN066::miniUpdate() {
  if (!player) player = FindPlayer();
  // A charge lasts for one tick at most, so one that hasn't come within reach after five seconds
  // is over.
  moveToPlayer = false;
  // Draws 0 to 19 stroll, 20 to 25 charge and 26 to 39 perform. A charge whose conditions fail
  // becomes a performance too, which raises that share from 14 to 20 in 40.
  const int draw = Random::Range(0, kDraws);
  if (draw < kStrolls) {
    const auto offset = [] { return Random::Range(-kStrollDistance, kStrollDistance); };
    RollTo(Position() + Vec3{offset(), 0, offset()});
  } else if (draw < kStrolls + kCharges && DistanceToPlayer(Position()) < kChargeDistance && !Health::notarget) {
    moveToPlayer = true;
    // The position is taken once, so it rolls to where the player stood at the draw and doesn't
    // follow them.
    RollTo(player->Position());
  } else {
    Perform();
  }
}

void ZRN066::RollTo(const Vec3& destination) {
  roll->Play();
  FadeTo(*anim, "walk", kFadeSeconds);
  HeadFor(*agent, destination);
}

void ZRN066::Perform() {
  agent->isStopped = true;
  roll->Stop();
  FadeTo(*anim, "idle", kFadeSeconds);
  if (OneIn(2)) {
    for (const Ref<DoorScript>& door : DoorsNear(Position(), kDoorReach)) {
      // Doors that need a card and elevator doors are left as they are.
      if (door->key == 0 && !door->elev) door->UseDoor(true, false);
    }
  }
  sounds->PlayOneShot(Random::Pick(OneIn(2) ? eric : notes));
}

void ZRN066::Deafen() {
  // Ends the charge first, since Update would otherwise repeat the fanfare on each frame at close
  // range.
  moveToPlayer = false;
  PlayAtPlayer("SFX/ZRN/066/Fanfare.ogg");
  HoldBlur(kBlur);
  PlayerBlur().inPD = true;
  FindComponent<ScreenShake>()->ShakeCamera(kShakeDegrees, kShakeDuration);
}

}  // namespace kessfall
