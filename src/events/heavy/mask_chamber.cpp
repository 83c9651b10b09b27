/*
 * Stages a talking host that wakes when the player enters, walks to a window, and leaves once the
 * door lever goes down. `EventState` runs from `kWaiting` through `kAwake` to `kGone`, and the
 * host answers the levers only in the middle state; before and after it, `Update` just works the
 * gas. Timed walks begin through `WalkAfter`, which sets `walk` or `walk2`, and arrival clears the
 * flag. The tentacles are a separate trigger that watches the gas object.
 */
#include "events/heavy/mask_chamber.h"

#include "creatures/senses.h"
#include "creatures/tentacle.h"
#include "devices/door.h"
#include "devices/lever.h"
#include "events/kit/level_routine.h"
#include "events/kit/staging.h"
#include "facility/level_hub.h"
#include "facility/level_object.h"
#include "interface/achievements.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/player.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kWalkSpeed = 1.5f;
constexpr float kArrivalDistance = 0.1f;
/// Of its first plea, after which it goes to the window.
constexpr float kShareOfPleaBeforeWalking = 0.7f;
constexpr float kSecondsAfterEscapeLine = 0.1f;
constexpr float kSecondsBetweenClosetLines = 25;
constexpr int kClosetLines = 2;

constexpr std::string_view kRoomName = "room035";
constexpr std::string_view kClips = "SFX/ZRN/035/";
constexpr std::string_view kTentacleSpawn = "SFX/Room/035Chamber/TentacleSpawn.ogg";

// The doubled braces survive the formatting: `Idle` gives `SFX/ZRN/035/Idle{0}.ogg`, whose `{0}`
// is left for `GetClips` to number.
std::vector<Asset<AudioClip>> Lines(std::string_view name, int count) {
  return SoundContainer::GetClips(fmt::format("{}{}{{0}}.ogg", kClips, name), 1, count);
}

Asset<AudioClip> Line(std::string_view name) { return SoundContainer::GetClip(fmt::format("{}{}.ogg", kClips, name)); }

}  // namespace

KESSFALL_COMPONENT(room035);
KESSFALL_COMPONENT(room035tentacle);

void room035::Describe(Fields& fields) {
  fields.Required("source", source);
  fields.Required("lo", lo);
  fields.Required("zrn035", zrn035);
  fields.Required("doorLever", doorLever);
  fields.Required("gasLever", gasLever);
  fields.Required("particles", particles);
  fields.Required("hiss", hiss);
  fields.Required("zrn035Door", zrn035Door);
  fields.Required("door", door);
  fields.Required("zrn035Animations", zrn035Animations);
  fields.Required("points", points);
  fields.Required("gasTrigger", gasTrigger);
  fields.State("gasTimes", gasTimes);
  fields.State("walk", walk);
  fields.State("walk2", walk2);
  fields.State("waitHiss", waitHiss);
  fields.State("time", time);
  fields.State("gased", gased);
  fields.State("killed", killed);
  fields.State("waitTime", waitTime);
  fields.State("thrustTimes", thrustTimes);
}

void room035::Start() {
  ZRN035Idle = Lines("Idle", 7);
  ZRN035Closet = Lines("Closet", 2);
  ZRN035GasedKilled = Lines("GasedKilled", 2);
  ZRN035Gased = Lines("Gased", 2);
  ZRN035GasedStop = Lines("GasedStop", 2);
  ZRN035Help = Lines("Help", 2);
  ZRN035Escape = Line("Escape");
  ZRN035GasedCloset = Line("GasedCloset");
  ZRN035GasedEscape = Line("GasedEscape");
  ZRN035GetUp = Line("GetUp");
  ZRN035KilledEscape = Line("KilledEscape");
  ZRN035KilledGetUp = Line("KilledGetUp");
  hiss->SetClip(SoundContainer::GetClip("SFX/General/Hiss.ogg"));

  if (lo->EventState == kGone) {
    RemoveHost();
    return;
  }
  // A restore has written `gasTimes` already, and it is kept.
  door->ConnectButtons(false);
  if (lo->EventState != kAwake) return;
  // Either flag means that a leg was under way. `Update` carries it on from where the body stands,
  // so only the pose has to be set again.
  if (walk || walk2) {
    Animate(kWalking);
  } else {
    // It had reached the window.
    zrn035->Owner().SetPosition(points.at(0)->Position());
    zrn035->Owner().SetRotation(points.at(0)->Rotation());
    Animate(kFacing);
  }
}

void room035::OnPlayerEnter() {
  if (lo->EventState != kWaiting) return;
  Achievements::instance->GetAchievement("035");
  Animate(kRising);
  PlayAtPlayer(ZRN035GetUp);
  Say(ZRN035Help.at(0));
  // With a plea of 10 seconds it sets off after 7, still talking.
  StartLevelRoutine(WalkAfter(LengthOf(ZRN035Help.at(0)) * kShareOfPleaBeforeWalking, walk));
  lo->EventState = kAwake;
}

// `leg` is held by reference across the wait, so it has to be a member such as `walk`; a caller's
// local would be gone by the time it is written.
Routine room035::WalkAfter(float seconds, bool& leg) {
  co_await Seconds(seconds);
  Animate(kWalking);
  leg = true;
}

void room035::Update() {
  if (lo->EventState != kAwake) {
    WorkGas();
    return;
  }
  AnswerGas();
  WorkDoor();
  SpeakOfCloset();
  if (walk) WalkToWindow();
  if (walk2) WalkOut();
}

void room035::WorkDoor() {
  // `Escape` flips `opened`, so with the lever still down neither branch holds on the next frame,
  // and the escape starts only once.
  if (doorLever->IsDown() && door->opened) {
    Escape();
  } else if (doorLever->IsUp() && !door->opened) {
    door->UseDoor(true, false);
  }
}

void room035::Escape() {
  door->UseDoor(true, false);
  if (zrn035Door->opened) zrn035Door->UseDoor(true, false);
  zrn035Door->ConnectButtons(false);
  // `gasTimes` counts gassings begun, not collapses: gas shut off early leaves `gased` false but
  // still selects `ZRN035GasedEscape`. `killed` outranks both.
  const Asset<AudioClip>& line = killed ? ZRN035KilledEscape : gasTimes == 0 ? ZRN035Escape : ZRN035GasedEscape;
  Say(line);
  StartLevelRoutine(WalkAfter(LengthOf(line) + kSecondsAfterEscapeLine, walk2));
  PutLeversInPlay(false);
}

void room035::SpeakOfCloset() {
  // The wait starts again from zero unless both levers stay up. Left alone, it says its two closet
  // lines after about 25 and 50 seconds and then falls silent, whereas a gased host repeats its
  // one line every 25.
  if (!gasLever->IsUp() || !doorLever->IsUp() || killed) {
    waitTime = 0;
    return;
  }
  waitTime += Time::Delta();
  if (waitTime <= kSecondsBetweenClosetLines) return;
  waitTime = 0;
  if (gased) {
    Say(ZRN035GasedCloset);
  } else if (thrustTimes < kClosetLines) {
    Say(ZRN035Closet.at(static_cast<size_t>(thrustTimes++)));
  }
}

void room035::WalkToWindow() {
  GameObject& body = zrn035->Owner();
  body.FaceHorizontally(points.at(0)->Position());
  if (Approach(body, *points.at(0), kWalkSpeed) >= kArrivalDistance) return;
  FacePlayer();
  Animate(kFacing);
  Say(ZRN035Help.at(1));
  walk = false;
}

void room035::WalkOut() {
  GameObject& body = zrn035->Owner();
  body.FaceHorizontally(points.at(1)->Position());
  if (Approach(body, *points.at(1), kWalkSpeed) >= kArrivalDistance) return;
  if (!door->opened) door->UseDoor(true, false);
  zrn035Door->ConnectButtons(true);
  door->ConnectButtons(true);
  // It slips out while the lights stutter.
  if (RoomTemplates::instance->roomName == kRoomName) FlickerLights();
  // `body` belongs to the host that goes here, so nothing may use it, or `source`, from here on.
  // `kGone` then keeps `Update` to `WorkGas`, which touches neither.
  RemoveHost();
  lo->EventState = kGone;
  PutLeversInPlay(true);
}

void room035::Say(const Asset<AudioClip>& line) const {
  source->Stop();
  source->PlayOneShot(line);
}

// `pose` indexes `zrn035Animations`, so the scene's list has to follow the order of `Pose`.
// Walking goes through `KeepStep` with the same speed that moves the body.
void room035::Animate(Pose pose) const {
  if (pose == kWalking) {
    KeepStep(*zrn035, zrn035Animations.at(pose), kWalkSpeed);
  } else {
    zrn035->CrossFade(zrn035Animations.at(pose), 0.3f);
  }
}

void room035::FacePlayer() const {
  if (const Ref<GameObject> player = FindPlayer()) zrn035->Owner().FaceHorizontally(player->Position());
}

void room035::PutLeversInPlay(bool inPlay) const {
  for (const Ref<Lever>& lever : {doorLever, gasLever}) {
    lever->usable = inPlay;
    lever->SetInPlay(inPlay);
  }
}

void room035::RemoveHost() {
  walk = walk2 = false;
  for (const Ref<GameObject>& point : points) Destroy(point);
  Destroy(zrn035->Owner());
  Destroy(source);
}

void room035tentacle::Describe(Fields& fields) {
  fields.Required("tentacles", tentacles);
  fields.Required("gasTrigger", gasTrigger);
  fields.State("spawned", spawned);
}

void room035tentacle::OnPlayerEnter() {
  if (spawned || gasTrigger->IsActive()) return;
  PlayAtPlayer(kTentacleSpawn);
  for (const Ref<ZRN035Tentacle>& tentacle : tentacles) tentacle->ZRN035Trigger();
  spawned = true;
}

void room035tentacle::Update() {
  if (!spawned) return;
  // Tested before `IsActive` is called on it. With no gas object left, nothing could send the
  // tentacles down again, so the whole trigger goes.
  if (!gasTrigger) {
    Destroy(Owner());
    return;
  }
  if (!gasTrigger->IsActive()) return;
  for (const Ref<ZRN035Tentacle>& tentacle : tentacles) tentacle->ZRN035Hide();
  // Arms the trigger again: they come back at the next entry made with the gas off.
  spawned = false;
}

}  // namespace kessfall
