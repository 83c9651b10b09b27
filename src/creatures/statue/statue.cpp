#include "creatures/statue/statue.h"

#include <algorithm>

#include "creatures/senses.h"
#include "creatures/task_force/soldier.h"
#include "devices/door.h"
#include "facility/door_culling.h"
#include "facility/level_hub.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/health.h"
#include "player/view/view_wobble.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kSensePeriod = 0.5f;
constexpr float kHuntingRange = 25;
constexpr float kKillingRange = 2.25f;
/// Held out, its hands come this far ahead of it.
constexpr float kArmsReach = 1.6f;
constexpr float kBlinkWindowSeconds = 0.15f;
constexpr float kDragVolume = 0.3f;
/// Rays to the player start this far up, where a kerb or a threshold is no cover.
constexpr float kSightHeight = 1.5f;

// The floor is looked for from above the feet, which may have sunk into it.
constexpr float kProbeHeight = 1;
constexpr float kFootingReach = 2;
constexpr float kDropReach = 6;
constexpr float kTolerableHover = 0.5f;

constexpr float kFarStingerRange = 4.2f;
constexpr float kFarStingerPause = 60;
constexpr int kFarStinger = 3;
constexpr float kCloseRange = 2.2f;
constexpr float kStartlingFrom = 2.7f;
constexpr std::array kCloseStingers = {1, 2, 9, 10, 14};
constexpr std::string_view kStingers = "SFX/Horror/Horror{0}.ogg";
constexpr int kRattleOdds = 700;

constexpr float kTowHeight = 1;
constexpr float kTowLength = 2;
constexpr float kTowSpeed = 3;
constexpr float kLostBoxDistance = 50;
/// Any nearer, and the carrier would be standing in the box.
constexpr float kBoxClearance = 1.5f;

/// It is never seen to move, but each time that it is seen again it stands as if it had been about to strike.
struct Stance {
  float within;
  std::string_view clip;
};
constexpr Stance kStances[] = {{2.6f, "wring"}, {6.2f, "reach"}, {10, "stoop"}, {kInfinity, "bear"}};

std::string_view StanceAt(float distance) {
  return std::ranges::find_if(kStances, [&](const Stance& stance) { return distance <= stance.within; })->clip;
}

std::string_view DeathKeyIn(std::string_view room) {
  if (room == "lockroom" || room == "room2closets" || room == "room2cafeteria") return "game.zrn173.death1";
  return room == "room2doors" ? "game.zrn173.death2" : "game.zrn173.death3";
}

}  // namespace

KESSFALL_COMPONENT(ZRN173AI);

void ZRN173AI::Describe(Fields& fields) {
  fields.Required("audio", audio);
  fields.Required("audiomoving", audiomoving);
  fields.Required("audiohorror", audiohorror);
  fields.Required("audioRattle", audioRattle);
  fields.Required("cont_box", cont_box);
  fields.Optional("halloweenMat", halloweenMat);
  fields.Optional("canMove", canMove);

  fields.State("captured", captured);
  fields.State("ntf", ntf);
  fields.State("speed", speed);
  fields.State("MOVE", MOVE);
  fields.State("seePlayer", seePlayer);
  fields.State("haveFloor", haveFloor);
  fields.State("horrorPlayed", horrorPlayed);
  fields.State("LastDist", LastDist);
  fields.State("LastSeen", LastSeen);
}

// A restore and the room scenes place or box it before it has started.
void ZRN173AI::Awake() {
  controller = GetComponent<CharacterController>();
  agent = GetComponent<ZRN173Mover>();
  mesh = GetComponentInChildren<SkinnedMeshRenderer>();
  poses_ = GetComponentInChildren<Animator>();
}

void ZRN173AI::Start() {
  InvokeRepeating(&ZRN173AI::miniUpdate, kSensePeriod, kSensePeriod);
  audiomoving->Play(SoundContainer::GetClip("SFX/ZRN/173/StoneDrag.ogg"));
  RattleSFX = SoundContainer::GetClips("SFX/ZRN/173/Rattle{0}.ogg", 1, 3);
  killed = SoundContainer::GetClips("SFX/ZRN/173/NeckSnap{0}.ogg", 1, 3);
  if (const auto wobble = FindComponent<Zoom>(Inactive::kInclude)) wobble->zrn173 = this;
  LastSeen = kFarStingerPause;
}

void ZRN173AI::miniUpdate() {
  if (captured) return;
  DropToFloor(kProbeHeight);
  seePlayer = !Health::notarget && DistanceToPlayer(Position()) <= kHuntingRange;
  // A running player can outpace the door culling, and a door that is switched off would not stop the statue.
  if (seePlayer && canMove) CullDoors();
}

void ZRN173AI::DropToFloor(float probeHeight) {
  const auto floor = FloorBelow(Position() + kUp * probeHeight, kDropReach);
  if (floor && Position().y - floor->y > kTolerableHover) Owner().SetPosition(*floor);
}

void ZRN173AI::FixedUpdate() { haveFloor = FloorBelow(Position() + kUp * kProbeHeight, kFootingReach).has_value(); }

void ZRN173AI::Update() {
  if (captured) {
    FollowCarrier();
  } else if (Health::notarget) {
    if (!canMove) Halt();
  } else if (MOVE) {
    MoveTowardsTarget();
  } else {
    LastSeen += Time::Delta();
    const bool seen = mesh->IsVisible();
    if (seen || !canMove) {
      Halt();
    } else if (seePlayer) {
      horrorPlayed = false;
      MoveTowardsTarget();
      audiomoving->volume = kDragVolume;
    }
    if (seen && !horrorPlayed) MakeCloseLook();
  }
}

void ZRN173AI::Halt() {
  agent->Destino = nullptr;
  audiomoving->volume = 0;
}

bool ZRN173AI::DoorAhead(const Vec3& target) const {
  const Vec3 ahead = Flattened(target - Position());
  const std::vector<Ref<DoorScript>> doors = DoorsNear(Position(), kArmsReach);
  return std::ranges::any_of(doors, [&](const Ref<DoorScript>& door) {
    return glm::dot(Flattened(door->Position() - Position()), ahead) > 0;
  });
}

bool ZRN173AI::HasLineToVictim() const { return HasLineToPlayer(Owner(), Position() + kUp * kSightHeight); }

void ZRN173AI::MoveTowardsTarget() {
  const Ref<GameObject> player = FindPlayer();
  if (!player || !seePlayer || !haveFloor) return;

  Owner().FaceHorizontally(player->Position());
  agent->Destino = player;
  if (Health::instance->IsDead()) return;

  const float distance = Distance(Position(), player->Position());
  const bool hasLine = HasLineToVictim();
  // Held out, its arms would reach through a closed door, or through an open one that is shut in front of it.
  poses_->Play(StanceAt(hasLine && !DoorAhead(player->Position()) ? distance : kInfinity));
  if (hasLine && distance <= kKillingRange) SnapNeck();
}

void ZRN173AI::SnapNeck() {
  audio->Play(Random::Cosmetic().Pick(killed));
  KillPlayer(DeathKeyIn(RoomTemplates::instance->roomName), Blood::kNone);
}

void ZRN173AI::BlinkMoveZRN173() {
  if (!canMove) return;
  horrorPlayed = false;
  MOVE = true;
  // It sets off at once, so that the physics steps of the next frame carry it, however long that frame is.
  agent->stepsLeft = static_cast<int>(kBlinkWindowSeconds / Time::kFixedStep + Time::kTolerance);
  if (!captured && !Health::notarget) MoveTowardsTarget();
  Invoke(&ZRN173AI::CloseBlinkWindow, kBlinkWindowSeconds);
}

void ZRN173AI::CloseBlinkWindow() {
  MOVE = false;
  agent->Destino = nullptr;
  agent->stepsLeft = -1;
}

void ZRN173AI::MakeCloseLook() {
  if (!HasLineToVictim()) return;

  const float dist = DistanceToPlayer(Position());
  if (dist < kFarStingerRange && LastSeen > kFarStingerPause) {
    audiohorror->PlayOneShot(SoundContainer::GetClip(kStingers, kFarStinger));
    LastSeen = 0;
  }
  if (dist < kCloseRange) {
    RandomStream& chance = Random::Cosmetic();
    if (chance.Range(1, kRattleOdds) == 1) audioRattle->PlayOneShot(chance.Pick(RattleSFX));
    if (LastDist > kStartlingFrom)
      audiohorror->PlayOneShot(SoundContainer::GetClip(kStingers, chance.Pick(kCloseStingers)));
  }
  horrorPlayed = true;
  LastDist = dist;
}

void ZRN173AI::Warp(const Vec3& pos, bool canM) {
  Owner().SetPosition(pos);
  DropToFloor(0);
  if (canM && !captured) canMove = true;
}

void ZRN173AI::ContBox(Ref<NTFAI_improved> ntf_box) {
  canMove = false;
  captured = true;
  ntf = ntf_box;
  Halt();
  controller->SetEnabled(false);
  Owner().FaceHorizontally(ntf->Position());
  Owner().SetPosition(ntf->Position() + kUp * kTowHeight);

  // The box reaches down to the floor, and the figure stands on its deck.
  cont_box->SetActive(true);
  mesh->Owner().SetPosition(cont_box->Position());
  poses_->Play("boxed");
}

void ZRN173AI::FollowCarrier() {
  if (!ntf) return;
  GameObject& box = Owner();
  const Vec3 carrier = ntf->Position();
  const Vec3 hitch = carrier + kUp * kTowHeight;
  const float step = kTowSpeed * Time::Delta();
  if (Distance(carrier, Position()) > kTowLength) {
    box.SetPosition(MoveTowards(Position(), hitch, step));
    box.FaceHorizontally(carrier);
  } else if (Distance(hitch, Position()) < kBoxClearance) {
    // It faces the carrier, so it backs off the way it came.
    box.SetPosition(Position() - box.Forward() * step);
  }
  if (Distance(carrier, Position()) > kLostBoxDistance) box.SetPosition(hitch);
}

void ZRN173AI::SetHalloweenTexture() { mesh->material = halloweenMat; }

}  // namespace kessfall
