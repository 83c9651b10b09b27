/*
 * Goes round a cycle of hiding, counting down, rising at the player's feet and hunting, until it
 * loses the player and hides again. A one-second tick runs the wait and the countdown, with timing
 * marking the countdown and gotoplayer the hunt. Rise hands over to Update, which pursues on each
 * frame and ends in Seize or stop. Pursuit uses the agent where a whole path exists and otherwise
 * moves the body by hand.
 */
#include "creatures/zrn106.h"

#include "creatures/senses.h"
#include "creatures/task_force/soldier.h"
#include "facility/door_culling.h"
#include "facility/level_hub.h"
#include "facility/places.h"
#include "facility/tags.h"
#include "interface/achievements.h"
#include "persistence/save_load.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/health.h"
#include "player/posture.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr int kShortestWait = 720;
constexpr int kLongestWait = 899;
constexpr float kCountdownSeconds = 7;
const Vec3 kHidingPlace{-9999};
/// From the player's root down to the floor.
const Vec3 kToFloor{0, -1.5f, 0};

constexpr float kGiveUpDistance = 65;
constexpr float kAchievementDistance = 10;
constexpr float kReach = 2.5f;
/// This near to the navigation mesh, its agent takes over again.
constexpr float kFootingDistance = 2;
constexpr float kTurnRate = 3;
constexpr float kReplanSeconds = 0.2f;
constexpr float kFadeSeconds = 0.5f;

// The upper bound of an integer draw is left out, so the + 1 lets 899 come up. Counted down once a
// second, the wait lasts from 12 to just under 15 minutes.
int DrawWaitTime() { return Random::Range(kShortestWait, kLongestWait + 1); }

bool PlayerIsSheltered() {
  const RoomTemplates& hub = *RoomTemplates::instance;
  return hub.intro || hub.roomName == tags::kStartRoom || hub.roomName == places::kForest ||
         hub.roomName == places::kMaskDimension;
}

}  // namespace

KESSFALL_COMPONENT(ZRN106AI);

void ZRN106AI::Describe(Fields& fields) {
  fields.Required("ani", ani);
  fields.Required("agent", agent);
  fields.Required("aud", aud);
  fields.Required("aud2", aud2);
  fields.Required("aud3", aud3);
  fields.Required("decal", decal);
  fields.Required("decay", decay);
  fields.State("Player", Player);
  fields.State("timing", timing);
  fields.State("gotoplayer", gotoplayer);
  fields.State("captured", captured);
  fields.State("waitTime", waitTime);
  fields.State("timer", timer);
  fields.State("towalk", towalk);
  fields.State("speed", speed);
  fields.State("Dis", Dis);
  fields.State("played", played);
  fields.State("movedOut", movedOut);
  fields.Action("Summon", this, &ZRN106AI::Summon);
}

void ZRN106AI::Awake() { waitTime = DrawWaitTime(); }

void ZRN106AI::Start() { InvokeRepeating(&ZRN106AI::miniUpdate, 1, 1); }

void ZRN106AI::stop() {
  gotoplayer = played = timing = false;
  aud->Stop();
  waitTime = DrawWaitTime();
  // Switched off before the position is set by hand, as in Rise and WadeTowards, so that the agent
  // doesn't steer the same body.
  agent->SetEnabled(false);
  Owner().SetPosition(kHidingPlace);
}

// Skips the wait and the countdown: the next tick takes timer to -1 and it rises, within a second.
// Neither captured nor the shelter test holds this back.
void ZRN106AI::Summon() {
  waitTime = 0;
  timer = 0;
  timing = true;
}

void ZRN106AI::miniUpdate() {
  if (!Player) Player = FindPlayer();
  if (!captured && !gotoplayer && !timing) {
    played = false;
    aud->Stop();
    // The wait goes on falling below zero while the player is sheltered, so the countdown begins
    // on the first tick after they leave.
    if (--waitTime <= 0 && !PlayerIsSheltered()) {
      timer = kCountdownSeconds;
      timing = true;
    }
  }
  // The tick that sets timer to 7 also takes it to 6 here, so it rises six seconds later. With no
  // player found, the countdown stays due until there is one.
  if (timing && --timer <= 0 && Player) Rise();
}

void ZRN106AI::Rise() {
  agent->SetEnabled(false);
  // It faces as the player does, so that one who runs on and then looks back meets its face.
  Owner().SetPose(Player->Position() + kToFloor, Player->Rotation());
  Player->GetComponent<AudioSource>()->PlayOneShot(Random::Pick(decay));
  CullDoors();
  Instantiate(decal, Player->Position());
  ani->PlayState(rise);
  ani->Queue("idle", kFadeSeconds);
  towalk = kStandingSeconds;
  timing = false;
  gotoplayer = true;
}

void ZRN106AI::Update() {
  if (!gotoplayer || !Player) return;
  Dis = Distance(Position(), Player->Position());
  // Tested before the standing time, so a player who gets far enough away while it is still rising
  // also sends it back.
  if (Dis > kGiveUpDistance) {
    stop();
    return;
  }
  towalk -= Time::Delta();
  if (towalk > 0) return;
  if (Health::notarget) {
    agent->SetEnabled(false);
    ani->CrossFade("idle", kFadeSeconds);
    return;
  }

  // Starts the sound once for each hunt; stop and the waiting tick reset the flag.
  if (!std::exchange(played, true)) aud->Play();
  Pursue();
  if (Dis <= kAchievementDistance) GrantAchievement("106");
  if (Dis <= kReach && !AnimTest::instance->death) Seize();
}

void ZRN106AI::Pursue() {
  pathAge_ += Time::Delta();
  if (pathAge_ >= kReplanSeconds) {
    // Searched five times a second rather than on each frame; between searches the last result
    // decides how it moves.
    path_ = Navigation::FindPath(Position(), Player->Position());
    pathAge_ = 0;
  }

  if (path_.status != PathStatus::kComplete) {
    WadeTowards(Player->Position());
    movedOut = true;
  } else if (movedOut) {
    const Vec3 footing = path_.corners.front();
    // After leaving the mesh it must first get back to the start of the path. With that corner 3
    // away it keeps wading; at 1.5 the flag clears, and the agent takes over on the next frame.
    movedOut = Distance(footing, Position()) >= kFootingDistance;
    if (movedOut) WadeTowards(footing);
  } else {
    agent->SetEnabled(true);
    agent->SetDestination(Player->Position());
    KeepStep(*ani, walk, agent->speed, kFadeSeconds);
  }
}

void ZRN106AI::WadeTowards(const Vec3& point) {
  agent->SetEnabled(false);
  TurnTowards(Owner(), point - Position(), kTurnRate);
  // Scaled by the frame time, so its pace doesn't depend on the frame rate, and MoveTowards keeps
  // it from overshooting the point.
  Owner().SetPosition(MoveTowards(Position(), point + kToFloor, speed * Time::Delta()));
  KeepStep(*ani, walk, speed, kFadeSeconds);
}

void ZRN106AI::Seize() {
  if (!aud3->IsPlaying()) aud3->Play();
  RoomTemplates& hub = *RoomTemplates::instance;
  // The first touch carries the player off to this place, and a touch there kills. roomName, set
  // below, is what tells the two apart.
  if (hub.roomName == places::kPocketDimension) {
    KillPlayer("game.zrn106.death");
    return;
  }
  hub.DropHand();
  hub.DropPickUp();
  hub.roomName = places::kPocketDimension;
  AllowSaving(false);
  Health::instance->TeleportToPD();
}

void ZRN106AI::OnTriggerEnter(Collider& other) {
  if (const auto soldier = other.GetComponent<NTFAI_improved>())
    soldier->RunFromZRN(SoundContainer::GetClip("SFX/Character/MTF/096/Spotted{0}.ogg", Random::Range(1, 5)));
}

}  // namespace kessfall
