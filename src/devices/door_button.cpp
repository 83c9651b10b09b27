/*
 * Ties a button's reach to the hand marker. When the player comes in, the computer gets its chance
 * to slam the door, and then the marker and the hub's `usehand` go to this button. On leaving or
 * being switched off, they pass to another running button that the player still stands by. A
 * separate timer lets the statue open a shut door nearby.
 */
#include "devices/door_button.h"

#include "devices/door.h"
#include "devices/elevator.h"
#include "events/heavy/computer_room.h"
#include "facility/level_hub.h"
#include "facility/tags.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/health.h"
#include "player/player.h"
#include "player/screen_marker.h"

namespace kessfall {
namespace {

// In the button's own units: a panel is scaled by 14, the forest door's knob not at all.
const Vec3 kPanelReachCenter{-0.04448673f, 0.009124755f, -0.05457964f};
const Vec3 kPanelReachSize{0.2841733f, 0.4919695f, 0.1606838f};
const Vec3 kKnobReachCenter{-0.4905262f, -0.09277344f, 0.03974736f};
const Vec3 kKnobReachSize{2.981052f, 3.400391f, 1.952351f};

constexpr float kFirstStatueCheck = 1;
constexpr float kStatueCheckPeriod = 5;
constexpr float kStatueReach = 4;
constexpr int kStatueOdds = 16;
constexpr int kStatueDraw = 8;

constexpr int kSlamOdds = 100;
// A smaller range, so the one value that slams comes up more often.
constexpr int kSlamOddsOnceUsed = 40;
constexpr int kSlamDraw = 10;

constexpr float kGateLinkDelay = 2;

}  // namespace

KESSFALL_COMPONENT(testhand);

void testhand::Describe(Fields& fields) {
  fields.Optional("door", door);
  fields.Optional("key", key);
  fields.Optional("elevFloor", elevFloor);
  fields.Optional("exitButton", exitButton);
  fields.State("zrn173", zrn173);
}

void testhand::Start() {
  reach_ = Owner().AddComponent<BoxCollider>();
  reach_->SetTrigger(true);
  if (door && door->zrn860door) {
    reach_->SetBox(kKnobReachCenter, kKnobReachSize);
  } else {
    reach_->SetBox(kPanelReachCenter, kPanelReachSize);
  }
  InvokeRepeating(&testhand::RunUpdate, kFirstStatueCheck, kStatueCheckPeriod);
  if (exitButton) Invoke(&testhand::exitT, kGateLinkDelay);
}

void testhand::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kPlayer)) return;
  playerWithin_ = true;
  Arm();
}

void testhand::OnTriggerExit(Collider& other) {
  if (!other.HasTag(tags::kPlayer)) return;
  playerWithin_ = false;
  // Another button or an aim zone may have taken the marker since, and it is left with them.
  if (ttt::HandMarker()->objectToFollow == Owner()) HandOn();
}

void testhand::OnDisable() {
  // Cleared first, so that HandOn cannot pick the button that is going.
  playerWithin_ = false;
  const Ref<RoomTemplates> hub = RoomTemplates::instance;
  // `usehand` is asked and not the marker, which an aim zone may hold for now while `usehand`
  // still names this button.
  if (hub && hub->usehand == Owner()) HandOn();
}

void testhand::Arm() {
  MaybeSlam();
  TakeHand();
}

void testhand::TakeHand() {
  ttt::HandMarker()->objectToFollow = Owner();
  RoomTemplates::instance->usehand = Owner();
}

void testhand::HandOn() {
  RoomTemplates::instance->DropHand();
  // Where two buttons' reaches overlap, as in a lock, the player may still stand by the other one.
  for (const Ref<testhand>& button : FindComponents<testhand>()) {
    if (button->playerWithin_ && button->IsRunning()) return button->TakeHand();
  }
}

void testhand::CheckObstacle() {
  if (!reach_ || !Health::instance) return;
  // Measured by overlap instead of playerWithin_. The door calls this after its movements, so a
  // player who stays gives the computer a new chance to slam it.
  if (reach_->WorldBounds().Intersects(PlayerBody().WorldBounds())) Arm();
}

bool testhand::HasPlainDoor() const { return door && door->key == 0 && !door->elev; }

void testhand::MaybeSlam() {
  const RoomTemplates& hub = *RoomTemplates::instance;
  // UseDoor flips, so a shut door has to be ruled out here or the slam would open it.
  if (!HasPlainDoor() || !door->opened || door->ignoreZRN079 || !hub.RDCEnabled) return;
  if (Random::Range(0, hub.RDCUsed ? kSlamOddsOnceUsed : kSlamOdds) != kSlamDraw) return;
  PlayAtPlayer("SFX/Horror/Horror7.ogg");
  door->UseDoor(true, false);
}

void testhand::RunUpdate() {
  if (!zrn173 || !HasPlainDoor() || door->opened || Distance(zrn173->Position(), Position()) > kStatueReach) return;
  if (Random::Range(0, kStatueOdds) == kStatueDraw) door->UseDoor(true, true);
}

void testhand::exitT() {
  // Rooms far from the player are switched off, and count all the same.
  const Ref<room079> computer = FindComponent<room079>(Inactive::kInclude);
  const bool hasDoorControl = computer && FindWithTag(tags::kDoorControlRoom, Inactive::kInclude);
  // With no computer or no door-control room nothing is waited for; otherwise the computer must
  // already have freed the gates.
  if (!hasDoorControl || computer->HasFreedGates()) FreeGateDoors();
}

}  // namespace kessfall
