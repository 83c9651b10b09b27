/*
 * Runs a ride as a countdown that ends in a swap of places. Trigger volumes at both stops keep
 * track of who is inside, Call starts the timer, and Advance shuts the door, starts the sound and
 * at last hands over to Arrive, which flips the stop, carries the passengers and opens the door
 * there. Update feeds Advance while the behaviour is running, and Coast does when it isn't. With
 * 096 on the hunt, a gate's elevator leaves this path for good on the first step of a ride from
 * stop 1.
 */
#include "devices/elevator.h"

#include <algorithm>

#include "devices/door.h"
#include "facility/door_culling.h"
#include "facility/tags.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/first_person_controller.h"
#include "player/player.h"
#include "player/view/screen_shake.h"

namespace kessfall {
namespace {

constexpr float kRideSeconds = 8.1f;
constexpr float kMovingSeconds = 6.8f;  ///< What is left of a ride once the door has shut.
constexpr float kCoastPeriod = 0.1f;
constexpr float kRumbleDegrees = 1;
constexpr float kLongestOffset = 20;

/// Smaller than the cab by most of a body, so that it takes being past the door to touch it.
const Vec3 kCabSize{2.6f, 3.6f, 2.6f};

constexpr size_t kSquadSize = 3;
constexpr float kSquadCallDelay = 2;
constexpr float kTunnelLinkDelay = 3;
constexpr float kPlacementDelay = 0.5f;
constexpr float kPlacementReach = 10;

// Switching it off leaves the strength alone while another shake is running, which would otherwise
// be cut short.
void Rumble(bool on) {
  ScreenShake& shake = *FindComponent<ScreenShake>();
  shake.shakeWithOutTime = on;
  if (on || !shake.isRunning) shake.shakeAmount = on ? kRumbleDegrees : 0;
}

}  // namespace

KESSFALL_COMPONENT(Elevator);

void Elevator::Describe(Fields& fields) {
  fields.Required("door1", door1);
  fields.Required("point1", point1);
  fields.Optional("door2", door2);
  fields.Optional("point2", point2);
  fields.Optional("needTeleportNTF", needTeleportNTF);
  fields.Optional("mt", mt);
  fields.Optional("p1", p1);
  fields.Optional("zrn096SpawnPoint", zrn096SpawnPoint);
  fields.State("zrn096Spawned", zrn096Spawned);
  fields.State("i", i);
  fields.State("timer", timer);
  fields.State("time", time);
  fields.State("opened", opened);
  fields.State("played", played);
  fields.State("Player", Player);
  fields.State("NTF", NTF);
}

void Elevator::Start() {
  if (point1) AddCabVolume(*point1);
  if (point2 && !mt) AddCabVolume(*point2);
  if (mt) Invoke(&Elevator::LinkTunnelStop, kTunnelLinkDelay);
}

// The point lies on the floor, so the middle of the box is raised by half the cab's height: 3.6 /
// 2 = 1.8.
void Elevator::AddCabVolume(const GameObject& point) {
  const Ref<BoxCollider> volume = Owner().AddComponent<BoxCollider>();
  volume->SetTrigger(true);
  volume->SetBox(Owner().InverseTransformPoint(point.Position() + kUp * kCabSize.y / 2.0f), kCabSize);
}

// Start, Call and sf all lead here, and whichever finds the stop first links it; after that point2
// is set and the rest return at once. If the stop isn't found, point2 stays empty, Call does
// nothing, and the next caller searches again.
void Elevator::LinkTunnelStop() {
  if (!mt || point2) return;
  const Ref<GameObject> stop = FindObject("ElevatorDownFloor" + p1, Inactive::kInclude);
  if (!stop) return;
  stop->SetParent(Owner());
  door2 = stop->GetComponentInChildren<DoorScript>();
  door2->elev = this;
  point2 = stop->Find("2");
  AddCabVolume(*point2);
}

void Elevator::Call() {
  LinkTunnelStop();
  if (IsTravelling() || !point2) return;
  played = false;
  opened = time = true;
  timer = kRideSeconds;
  InvokeRepeating(&Elevator::Coast, kCoastPeriod, kCoastPeriod);
}

void Elevator::Update() { Advance(Time::Delta()); }

void Elevator::Coast() {
  // Update counts the time itself while it runs; adding to it here would make the ride too short.
  if (!IsRunning()) Advance(kCoastPeriod);
}

void Elevator::Advance(float seconds) {
  if (!time || zrn096Spawned) return;
  // Asked only while the call is still waiting, before the door is shut and the timer moves. The
  // timer then stays above 0, so IsTravelling holds and Call turns away every later request.
  if (opened && i == 1 && IsHuntedBy096()) {
    zrn096Spawned = true;
    ZRN096GateElevatorTrigger();
    return;
  }
  // With a player inside from the start, this comes 8.1 - 6.8 = 1.3 seconds into the ride. One who
  // gets in later sets it off on the next step, and an empty cab never does.
  if (!played && Player && timer <= kMovingSeconds) {
    played = true;
    PlayAtPlayer("SFX/General/Elevator/Moving.ogg");
    Rumble(true);
  }
  // Taking the flag shuts the door once per ride. The stop in `i` is still the one being left, as
  // it changes only on arrival.
  if (std::exchange(opened, false)) (i == 1 ? door1 : door2)->Force(false);
  timer -= seconds;
  if (!IsTravelling()) Arrive();
}

void Elevator::Arrive() {
  // Left in place, it would go on beside the one that the next Call starts, and time would be
  // counted twice.
  CancelInvoke(&Elevator::Coast);
  time = false;
  // Flipped before anything else is looked up: leaving stop 1 makes it 2, so `here` is point2 and
  // the player is carried from point1.
  i = i == 1 ? 2 : 1;
  GameObject& here = i == 1 ? *point1 : *point2;
  // Even for a player who was taken out of the cab on the way.
  if (played) Rumble(false);
  if (Player) CarryPlayer(i == 1 ? *point2 : *point1, here);
  (i == 1 ? door1 : door2)->Force(true);
  if (needTeleportNTF && !NTF.empty()) CarrySoldiers(here);
}

void Elevator::CarryPlayer(const GameObject& from, GameObject& to) {
  // An object shows only if all its parents are active, so the whole chain above the new cab is
  // switched on before the player is put there.
  for (Ref<GameObject> place = to; place; place = place->Parent()) place->SetActive(true);

  // The two cabs may face different ways, which the player is not to notice.
  const Vec3 offset = from.InverseTransformPoint(Player->Position());
  const float turn = DeltaAngle(from.EulerAngles().y, to.EulerAngles().y);
  const Vec3 standing = kUp * PlayerBody().WorldHeight() / 2.0f;
  // Someone farther than 20 from the old cab's point was no longer in it, and is stood in the
  // middle of the new one instead of at the same offset from it.
  Player->SetPosition(to.TransformPoint(glm::length(offset) > kLongestOffset ? standing : offset));
  Player->Rotate({0, turn, 0});
  Player->GetComponent<FirstPersonController>()->ChangeYVector(turn);

  PlayAtPlayer("SFX/General/Elevator/Beep.ogg");
  CullDoors();
}

void Elevator::CarrySoldiers(const GameObject& to) {
  for (const Ref<GameObject>& soldier : NTF) {
    if (soldier) soldier->GetComponent<NavAgent>()->Warp(to.Position());
  }
  for (const Ref<DoorScript>& door : {door1, door2}) {
    if (door->obstacle) door->obstacle->SetEnabled(false);
  }
}

void Elevator::SetFloor() { Invoke(&Elevator::sf, kPlacementDelay); }

// Takes the nearer stop, or the first if both are as near. A player 4 from the first and 60 from
// the second gets stop 1, with door1 open and door2 shut; one more than 10 from both changes
// nothing.
void Elevator::sf() {
  LinkTunnelStop();
  if (!point2) return;
  const float toFirst = Distance(PlayerObject().Position(), point1->Position());
  const float toSecond = Distance(PlayerObject().Position(), point2->Position());
  if (std::min(toFirst, toSecond) > kPlacementReach) return;
  i = toSecond < toFirst ? 2 : 1;
  door1->Force(i == 1);
  door2->Force(i == 2);
}

void Elevator::OnTriggerEnter(Collider& other) {
  OnTriggerStay(other);
  const Ref<GameObject> soldier = other.Owner();
  if (!other.HasTag(tags::kSoldier) || std::ranges::find(NTF, soldier) != NTF.end()) return;
  // Soldiers that no longer exist must not count towards the squad of three.
  std::erase(NTF, nullptr);
  NTF.push_back(soldier);
  if (NTF.size() >= kSquadSize) Invoke(&Elevator::Call, kSquadCallDelay);
}

void Elevator::OnTriggerStay(Collider& other) {
  // Both cabs' volumes belong to this object, so an exit from one can clear the player after the
  // entry into the other; contact sets it again.
  if (other.HasTag(tags::kPlayer)) Player = other.Owner();
}

void Elevator::OnTriggerExit(Collider& other) {
  if (other.HasTag(tags::kPlayer)) Player = nullptr;
  std::erase(NTF, Ref<GameObject>(other.Owner()));
}

}  // namespace kessfall
