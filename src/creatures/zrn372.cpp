/*
 * The mesh being enabled is the state that steers everything: while it is off, miniUpdate looks
 * for a blink to appear in, and while it is on, Update bobs and flies it. Show picks both the
 * place and the end of the flight. Reaching that end hides it and so lets miniUpdate roll again.
 */
#include "creatures/zrn372.h"

#include "creatures/habits.h"
#include "creatures/senses.h"
#include "facility/door_culling.h"
#include "facility/level_hub.h"
#include "facility/places.h"
#include "interface/achievements.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/blink.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr float kTickSeconds = 0.2f;
constexpr int kShowOdds = 10;
constexpr int kArrivalRustleOdds = 300;
constexpr int kDartRustleOdds = 30;
constexpr float kNearest = 1.5f, kFarthest = 2;
constexpr float kLift = 0.2f;
constexpr float kDartRange = 6;
constexpr float kDartSpeed = 4;
constexpr float kGoneWithin = 0.4f;
constexpr float kTremble = 0.005f;
constexpr float kBob = 0.15f;

bool PlayerIsBeyondReach() {
  const std::string& place = RoomTemplates::instance->roomName;
  return place == places::kPocketDimension || place == places::kMaskDimension;
}

}  // namespace

void PlayRustle() { PlayAnyAtPlayer("SFX/ZRN/372/Rustle{0}.ogg", 0, 2); }

KESSFALL_COMPONENT(ZRN372AI);

void ZRN372AI::Describe(Fields& fields) {
  fields.Required("root", root);
  fields.Required("mesh", mesh);
  fields.State("randPos", randPos);
}

void ZRN372AI::Start() { InvokeRepeating(&ZRN372AI::miniUpdate, kTickSeconds, kTickSeconds); }

void ZRN372AI::miniUpdate() {
  if (!FindPlayer() || mesh->IsEnabled() || PlayerIsBeyondReach()) return;
  // The roll is made on each 0.2 second tick that falls within a blink, so a longer blink gives it
  // more chances.
  if (FindComponent<Blink>()->blscreentime && OneIn(kShowOdds)) Show();
}

void ZRN372AI::Show() {
  GrantAchievement("372");
  const Vec3 player = PlayerObject().Position();
  const Vec3 direction = Yaw(Random::Range(0.0f, 360.0f)) * kForward;
  Owner().SetPosition(player + direction * Random::Range(kNearest, kFarthest) + kUp * kLift);
  Owner().FaceHorizontally(player);
  if (OneIn(kArrivalRustleOdds)) PlayRustle();
  const auto offset = [] { return Random::Range(-kDartRange, kDartRange); };
  // This must follow the move, as Position() has to be the new place. With up to 6 on each axis
  // the flight is at most about 10.4 units, or 2.6 seconds at speed 4.
  randPos = Position() + Vec3{offset(), offset(), offset()};
  CullDoors();
  mesh->SetEnabled(true);
}

void ZRN372AI::Update() {
  if (!mesh->IsEnabled() || Time::Delta() == 0) return;
  Hover();
  // It flies only in frames where it is visible; otherwise it hangs bobbing where it is, and goes
  // on later.
  if (!mesh->IsVisible()) return;
  if (OneIn(kDartRustleOdds)) PlayRustle();
  Owner().SetPosition(MoveTowards(Position(), randPos, kDartSpeed * Time::Delta()));
  if (Distance(Position(), randPos) > kGoneWithin) return;
  Owner().SetPosition(kHidingPoint);
  mesh->SetEnabled(false);
}

void ZRN372AI::Hover() {
  const auto tremble = [] { return Random::Cosmetic().Range(-kTremble, kTremble); };
  // The sine repeats every 2 seconds. Only the root is moved, so the flight and its distance check
  // are not disturbed.
  root->SetLocalPosition({tremble(), kBob * std::sin(kPi * Time::Now()), tremble()});
}

}  // namespace kessfall
