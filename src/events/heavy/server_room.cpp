/*
 * Plays the meeting of the guard and 096, then turns the hall into a trap that three levers undo.
 * One number, `lo->EventState`, carries all the progress: Start reads it to play the scene or
 * rebuild its outcome, PlayScene moves it on to kStandingOpen, OnPlayerEnter to kShutIn, and
 * UseLever replaces it with the lever code. ApplyPower derives the generator's sound and the door
 * buttons from that number, so it has to run after a lever code is written.
 */
#include "events/heavy/server_room.h"

#include "creatures/senses.h"
#include "creatures/zrn096.h"
#include "devices/door.h"
#include "devices/lever.h"
#include "events/kit/level_routine.h"
#include "facility/level_object.h"
#include "facility/registry.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "player/blink.h"
#include "player/player.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kCreepSpeed = 0.6f;
constexpr float kShuffleSpeed = 0.3f;
constexpr float kRetreatSpeed = 1.9f;
constexpr float kLeapSpeed = 12;

constexpr int kShots = 5;
constexpr float kShotSeconds = 0.1f;
constexpr float kBlackoutSeconds = 3;

// While the scene runs, each frame has 5 chances in 200 of a flicker, so the lights barely settle.
constexpr int kFlickerChances = 5;
constexpr int kFlickerOutOf = 200;
constexpr int kCrackleOdds = 5;

/// A lever's place in the code, and the end at which it is on.
struct Digit {
  // A pointer to member, so that one table serves both UseLever and RestoreLevers. The levers have
  // to stay public for the table to name them.
  Ref<Lever> room2servers::*lever;
  int weight;
  bool onWhileUp;
};
// Each weight is a decimal place. 111 plus the weights of the levers that are on gives the code:
// generator and power on with the pump off is 111 + 100 + 1 = 212.
constexpr Digit kDigits[] = {{&room2servers::generatorLever, 100, true},
                             {&room2servers::fuelPumpLever, 10, true},
                             {&room2servers::powerLever, 1, false}};

bool PlayerIsHere() { return RoomTemplates::instance->roomName == "room2servers"; }

}  // namespace

KESSFALL_COMPONENT(room2servers);

void room2servers::Actor::Describe(Fields& fields) {
  fields.Required("agent", agent);
  fields.Required("body", body);
}

void room2servers::Actor::Go(const GameObject& goal, float speed, std::string_view gait) const {
  agent->speed = speed;
  agent->SetDestination(goal.Position());
  KeepStep(*body, gait, speed);
}

// Drops the path first, so that the figure isn't still walking to its goal while the clip fades
// in.
void room2servers::Actor::Stand(std::string_view clip, float fadeSeconds) const {
  agent->ResetPath();
  body->CrossFade(clip, fadeSeconds);
}

void room2servers::Describe(Fields& fields) {
  fields.Required("lo", lo);
  fields.Required("generatorLever", generatorLever);
  fields.Required("fuelPumpLever", fuelPumpLever);
  fields.Required("powerLever", powerLever);
  fields.Required("doors", doors);
  fields.Required("guard", guard);
  fields.Required("zrn096", zrn096);
  fields.Required("zrn096WayPoint", zrn096WayPoint);
  fields.Required("guardWayPoint", guardWayPoint);
  fields.Required("guardWayPoint2", guardWayPoint2);
  fields.Required("decals", decals);
  fields.Required("generatorSouce", generatorSouce);
  fields.Required("source", source);
  fields.Required("muzzle", muzzle_);
  fields.Required("spray", spray_);
  fields.Action("UseLever", this, &room2servers::UseLever);
}

void room2servers::Start() {
  ApplyPower();
  // Only kStandingOpen has the doors open. Every other state, the running scene included, starts
  // with them shut.
  ForceDoors(lo->EventState == kStandingOpen);
  if (lo->EventState == kScene) {
    // The state stays kScene until the routine's last step, so a Start that finds it there plays
    // the scene from the beginning.
    StartLevelRoutine(PlayScene());
    return;
  }
  ShowAftermath();
  // Below kAllOff the state is a stage without digits: kShutIn, which is 2, would read as a power
  // lever that is on.
  if (lo->EventState >= kAllOff) RestoreLevers();
}

// The waits add up to 20.5 seconds before the first shot: 7 + 3 + 8 + 1.3 + 1.2.
Routine room2servers::PlayScene() {
  // There is only one of it, and it is here.
  for (const Ref<ZRN096AI>& other : FindComponents<ZRN096AI>()) Destroy(other->Owner());
  source->Play(SoundContainer::GetClip("SFX/Character/Guard/096ServerRoom1.ogg"));
  guard.Go(*guardWayPoint, kCreepSpeed, "walk");
  zrn096.Go(*zrn096WayPoint, kShuffleSpeed, "walk");
  co_await Seconds(7);
  guard.Stand("aim", 1);
  co_await Seconds(3);
  zrn096.Stand("panic", 3);
  co_await Seconds(8);
  guard.Go(*guardWayPoint2, kRetreatSpeed, "walk");
  co_await Seconds(1.3f);
  guard.Stand("aim", 0.2f);
  guard.agent->Owner().FaceHorizontally(zrn096.agent->Position());
  co_await Seconds(1.2f);

  guard.Stand("shoot", 0.1f);
  zrn096.Go(*guardWayPoint2, kLeapSpeed, "run");
  // Has to follow Go, whose running gait it replaces; the agent keeps its goal and speed.
  zrn096.body->CrossFade("jump", 0.1f);
  co_await Shoot();

  // Darkness covers the moment at which the two figures vanish and the creature itself is created.
  // A player in another room keeps their light.
  if (PlayerIsHere()) FindComponent<Blink>()->LightBlink = kBlackoutSeconds;
  source->Play(SoundContainer::GetClip("SFX/Character/Guard/096ServerRoom2.ogg"));
  spray_->Play();
  ShowAftermath();
  Instantiate(ResourcesManager::instance->GetObject("096"), guardWayPoint2->Position());
  co_await Seconds(8);

  // A lever may have been pulled during the waits, and its code must not be overwritten with
  // kStandingOpen.
  if (lo->EventState != kScene) co_return;
  lo->EventState = kStandingOpen;
  ForceDoors(true);
}

Routine room2servers::Shoot() {
  for (int shot = 0; shot < kShots; ++shot) {
    source->PlayOneShot(SoundContainer::GetClip("SFX/General/Gunshot.ogg"));
    // Shots 0, 2 and 4 show the muzzle and 1 and 3 hide it, which makes it flash.
    muzzle_->SetActive(shot % 2 == 0);
    co_await Seconds(kShotSeconds);
  }
}

void room2servers::Update() {
  if (lo->EventState != kScene) return;
  RandomStream& chance = Random::Cosmetic();
  // The draw comes first, so the room's name is compared only in the few frames that win it.
  if (chance.Range(0, kFlickerOutOf) >= kFlickerChances || !PlayerIsHere()) return;
  FindComponent<Blink>()->LightBlink = chance.Range(1.0f, 2.0f);
  if (chance.Range(0, kCrackleOdds) == 0) PlayAtPlayer("SFX/Room/Intro/Light1.ogg");
}

// Called both at the end of the scene and by a Start that finds it over, so it sets the outcome
// outright and does no harm when repeated.
void room2servers::ShowAftermath() const {
  guard.agent->Owner().SetActive(false);
  zrn096.agent->Owner().SetActive(false);
  decals->SetActive(true);
}

void room2servers::OnPlayerEnter() {
  // Only the step from kStandingOpen shuts the doors. Coming in again, or after a lever has been
  // pulled, changes nothing.
  if (lo->EventState != kStandingOpen) return;
  lo->EventState = kShutIn;
  ForceDoors(false);
}

void room2servers::UseLever() {
  // Builds the code anew from all three levers at each pull, so it doesn't matter which one moved
  // or what the state was before.
  lo->EventState = kAllOff;
  for (const Digit& digit : kDigits) {
    if ((this->*digit.lever)->IsUp() == digit.onWhileUp) lo->EventState += digit.weight;
  }
  ApplyPower();
}

void room2servers::RestoreLevers() const {
  for (const Digit& digit : kDigits) {
    Lever& lever = *(this->*digit.lever);
    // Undoes the sum in UseLever. With 212 the pump's digit is 212 / 10 % 10 = 1, so it is off and
    // goes to minRotation; the power digit is 2, and as that lever is on while down, it goes to
    // minRotation too.
    const bool on = lo->EventState / digit.weight % 10 == 2;
    lever.SetAngle(on == digit.onWhileUp ? lever.maxRotation : lever.minRotation);
  }
}

// Generator and pump together give 221 or 222, which reaches kGeneratorRuns; without the pump the
// code is 212 at most. The early stages lie below both limits, so Start can call this in any
// state.
void room2servers::ApplyPower() const {
  generatorSouce->SetActive(lo->EventState >= kGeneratorRuns);
  for (const Ref<DoorScript>& door : doors) door->ConnectButtons(lo->EventState == kPowered);
}

void room2servers::ForceDoors(bool open) const {
  for (const Ref<DoorScript>& door : doors) door->Force(open);
}

}  // namespace kessfall
