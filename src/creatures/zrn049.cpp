/*
 * Runs on four repeating timers: one thinks, one opens doors, one brings it back when it has
 * strayed and one lets it forget the player. A thinking tick speaks, then tries a catch or tends
 * the way point, then gives the agent its destination, and looks for the player last, so a new
 * sighting steers it from the next tick on. playerDetected chooses between hunt and patrol.
 * canMove limits only its own choice of a way point, so one set from outside is followed
 * regardless.
 */
#include "creatures/zrn049.h"

#include <algorithm>

#include "creatures/senses.h"
#include "creatures/stride.h"
#include "creatures/task_force/soldier.h"
#include "devices/door.h"
#include "devices/door_button.h"
#include "events/heavy/infection_chamber.h"
#include "facility/level_hub.h"
#include "interface/achievements.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/equipment/equipment.h"
#include "player/health.h"
#include "player/player.h"
#include "player/posture.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kTickSeconds = 0.5f;
constexpr float kDoorSeconds = 2;
constexpr float kMemorySeconds = 8;
constexpr float kShortestSilence = 3;
constexpr float kLongestSilence = 8;
constexpr float kFadeSeconds = 0.6f;

const Vec3 kEye{0, 2.6f, 0};
constexpr float kNearDistance = 10;  // within which it needn't see the player
constexpr float kNearHeight = 2;
constexpr float kSightDistance = 20;
constexpr float kReach = 3;

constexpr float kFloorHeight = 10;  // way points less far above or below are on its own floor
constexpr float kArrivalDistance = 3;
constexpr float kFarthestWayPoint = 300;
constexpr int kPatienceTicks = 12;  // at a door that it may not open
constexpr float kStrayDistance = 75;
constexpr float kNearestReturn = 10;
constexpr float kFarthestReturn = 25;

constexpr float kDoorReach = 4;
constexpr float kUnobservedDistance = 30;  // from which it can open a door that needs a card

constexpr std::string_view kChamber = "room049";
constexpr float kWardHeight = -2;

bool IsPlayerInfected() {
  // Inactive objects are searched too, and a level without the chamber counts as no infection.
  const Ref<ZRN008> chamber = FindComponent<ZRN008>(Inactive::kInclude);
  return chamber && chamber->infection > 0;
}

/// A player caught in the ward below its chamber is not killed, if the chamber has a scene for that.
bool HandPlayerToChamber() {
  if (RoomTemplates::instance->roomName != kChamber || PlayerObject().Position().y >= kWardHeight) return false;
  const Ref<GameObject> chamber = FindWithTag(kChamber);
  // The search ends at the first part that answers the message, so no second part is asked to play
  // the scene.
  return chamber && std::ranges::any_of(chamber->Subtree(), [](GameObject* part) { return part->Send("plyDeath"); });
}

}  // namespace

KESSFALL_COMPONENT(ZRN049AI);

void ZRN049AI::Describe(Fields& fields) {
  fields.Required("agent", agent);
  fields.Required("anim", anim);
  fields.Required("voice", voice);
  fields.Required("footSteps", footSteps);
  fields.Optional("canMove", canMove);
  fields.State("waypoint", waypoint);
  fields.State("playerDetected", playerDetected);
  fields.State("seePlayer", seePlayer);
  fields.State("zrn714Times", zrn714Times);
  fields.State("voiceInt", voiceInt);
  fields.Action("Step", this, &ZRN049AI::Step);
}

void ZRN049AI::Start() {
  searching = SoundContainer::GetClips("SFX/ZRN/049/Searching{0}.ogg", 1, 7);
  spotted = SoundContainer::GetClips("SFX/ZRN/049/Spotted{0}.ogg", 1, 7);
  step = SoundContainer::GetClips("SFX/ZRN/049/Step{0}.ogg", 1, 3);
  InvokeRepeating(&ZRN049AI::ZRNUpdate, kTickSeconds, kTickSeconds);
  InvokeRepeating(&ZRN049AI::DoorUpdate, 1, kDoorSeconds);
  InvokeRepeating(&ZRN049AI::Check, 1, 1);
  InvokeRepeating(&ZRN049AI::loosePlayer, kMemorySeconds, kMemorySeconds);
}

void ZRN049AI::Update() {
  // Leaves the killing clip alone, which the walking clips would otherwise fade out on the next
  // frame.
  if (anim->IsPlaying("kill")) return;
  if (!playerDetected) {
    WalkOrStand(*anim, *agent, "walk", "idle", kFadeSeconds);
    return;
  }
  WalkOrStand(*anim, *agent, "walk_detected", "loom", kFadeSeconds);
}

void ZRN049AI::ZRNUpdate() {
  if (!FindPlayer()) return;
  voiceInt -= kTickSeconds;
  if (voiceInt <= 0) Say(Random::Pick(playerDetected ? spotted : searching));

  if (playerDetected) {
    GrantAchievement("049");
    if (!CanReachPlayer()) {
      // One tick out of reach restores the whole count, so the ring wears out only through an
      // unbroken run of ticks. A dead player or god mode counts as out of reach as well.
      zrn714Times = kRingTicks;
    } else if (RingHoldsItOff()) {
      return;
    } else {
      Catch();
    }
  } else {
    Patrol();
  }
  Move();
  // While the player is infected, detection is neither renewed nor cleared here; loosePlayer can
  // still end it.
  if (!IsPlayerInfected()) Detect();
}

void ZRN049AI::Patrol() {
  if (!waypoint) {
    if (!canMove) return;
    const Ref<NTFWayPoint> nearest = NearestWayPoint(Position(), [&](const NTFWayPoint& point) {
      return !point.stop049 && std::abs(point.Position().y - Position().y) < kFloorHeight;
    });
    // If no point qualifies, waypoint stays null and the next tick searches again.
    if (nearest) waypoint = &nearest->Owner();
    return;
  }
  // A single tick under way resets the count. It gives up on the 13th stalled tick in a row, about
  // 6.5 seconds after it got stuck.
  stalledTicks_ = IsUnderWay(*agent) ? 0 : stalledTicks_ + 1;
  if (Distance(Position(), waypoint->Position()) <= kArrivalDistance || stalledTicks_ > kPatienceTicks) LeaveWayPoint();
}

void ZRN049AI::LeaveWayPoint() {
  // The bar keeps the next search from choosing the same nearest point again. An object set by an
  // event may have no NTFWayPoint, hence the test.
  if (const auto point = waypoint->GetComponent<NTFWayPoint>()) point->Stop049();
  waypoint = nullptr;
  stalledTicks_ = 0;
}

bool ZRN049AI::CanReachPlayer() const {
  return DistanceToPlayer(Position()) <= kReach && !Health::instance->IsDead() && !Health::instance->godmode;
}

bool ZRN049AI::RingHoldsItOff() {
  ItemsStatus& equipment = *ItemsStatus::instance;
  if (!equipment.wearing714) return false;
  // Only a full count speaks the line, so it is heard once for each approach.
  if (zrn714Times == kRingTicks) Say(SoundContainer::GetClip("SFX/ZRN/049/714Equipped.ogg"));
  if (--zrn714Times > 0) return true;
  equipment.WearRing(false);
  return false;
}

void ZRN049AI::Catch() {
  agent->ResetPath();
  Owner().FaceHorizontally(PlayerObject().Position());
  anim->CrossFade("kill", 0.1f);
  if (!HandPlayerToChamber()) {
    KillPlayer("game.zrn049.death", Blood::kNone);
    return;
  }
  // The chamber's scene takes the place of KillPlayer, so the death flag is set by hand. ZRN106AI
  // tests the same flag before it seizes the player.
  AnimTest::instance->death = true;
  CancelInvoke();
  SetEnabled(false);
}

void ZRN049AI::Move() {
  if (playerDetected) {
    // Move still runs in the tick of a catch. The disabled component or the dead player keeps it
    // from undoing the path reset in Catch.
    if (IsEnabled() && !Health::instance->IsDead()) agent->SetDestination(PlayerObject().Position());
    return;
  }
  if (!waypoint) return;
  const auto point = waypoint->GetComponent<NTFWayPoint>();
  if ((point && point->stop049) || Distance(Position(), waypoint->Position()) >= kFarthestWayPoint) {
    // A point that was barred on the way, or lies 300 or more away, is dropped, and Patrol looks
    // for another on the next tick.
    waypoint = nullptr;
  } else {
    agent->SetDestination(waypoint->Position());
  }
}

void ZRN049AI::Detect() {
  if (Health::notarget) {
    playerDetected = seePlayer = false;
    return;
  }
  const Vec3 toPlayer = PlayerObject().Position() - Position();
  const float distance = glm::length(toPlayer);
  if (distance <= kNearDistance && std::abs(toPlayer.y) < kNearHeight) {
    // Noticing the player also frees one that was kept from choosing way points. seePlayer is left
    // alone here, so loosePlayer may drop the player, and the next tick at this range detects them
    // again.
    canMove = playerDetected = true;
    return;
  }
  if (distance > kSightDistance) return;
  const Sight sight = LookForPlayer(Owner(), Position() + kEye);
  if (sight == Sight::kNothing) return;
  seePlayer = sight == Sight::kClear;
  if (!seePlayer || playerDetected) return;
  canMove = playerDetected = true;
  // Reached only on a fresh sighting by ray; a player noticed through nearness waits for the
  // ordinary voice timer.
  Say(Random::Pick(spotted));
}

void ZRN049AI::loosePlayer() {
  if (!seePlayer) playerDetected = false;
}

void ZRN049AI::Check() {
  const Ref<GameObject> player = FindPlayer();
  if (!player || Distance(Position(), player->Position()) <= kStrayDistance) return;
  const auto points = WayPointsBetween(player->Position(), kNearestReturn, kFarthestReturn);
  if (points.empty()) return;
  GameObject& point = Random::Pick(points)->Owner();
  // It walks to a point on its own floor and is moved straight to one on another. From height 0, a
  // point at 8 is walked to and one at 12 is warped to.
  if (std::abs(point.Position().y - Position().y) < kFloorHeight) {
    waypoint = &point;
  } else {
    agent->Warp(point.Position());
  }
}

void ZRN049AI::DoorUpdate() {
  for (const Ref<DoorScript>& door : DoorsNear(Position(), kDoorReach)) {
    if (door->opened || !MayOpen(*door)) continue;
    WakeDoor(*door);
    door->Open049();
  }
}

bool ZRN049AI::MayOpen(const DoorScript& door) const {
  // The order of these cases matters: a checkpoint door that also has a key level is judged by the
  // lockdown alone.
  if (door.checkpoint || door.checkpoint2) return !door.IsLockedDown();
  if (door.elev) return false;
  if (door.key > 0) return DistanceToPlayer(Position()) >= kUnobservedDistance;
  const auto button = door.GetComponentInChildren<testhand>();
  return button ? static_cast<bool>(button->door) : door.lockroom;
}

void ZRN049AI::Say(const Asset<AudioClip>& line) {
  voice->Play(line);
  // The pause is counted from the end of the line. A line of 4 seconds and a draw of 5 give 9,
  // which is 18 ticks of silence and speech together.
  voiceInt = LengthOf(line) + Random::Range(kShortestSilence, kLongestSilence);
}

void ZRN049AI::Step() { footSteps->PlayOneShot(Random::Cosmetic().Pick(step)); }

void ZRN049AI::OnTriggerEnter(Collider& other) {
  if (const auto soldier = other.GetComponent<NTFAI_improved>())
    soldier->RunFromZRN(SoundContainer::GetClip("SFX/Character/MTF/049/Spotted{0}.ogg", Random::Range(1, 6)));
}

}  // namespace kessfall
