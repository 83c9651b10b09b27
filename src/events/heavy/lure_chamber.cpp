/*
 * Plays out a single attempt to lure 106 into a box and hold it there. The button sets `runned`,
 * which starts the breaker and a random wait; when that ends, `cantrun` is set and the magnet
 * lever decides between `Lure` and `Release`. A lured creature stays for `thtim` seconds, and then
 * the lever is read again. So the magnet has to be up at the first reading and down at the second,
 * and has to stay down afterwards, since `Update` releases a captive once it is up.
 */
#include "events/heavy/lure_chamber.h"

#include "creatures/senses.h"
#include "creatures/zrn106.h"
#include "devices/lever.h"
#include "facility/level_hub.h"
#include "facility/level_object.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/player.h"
#include "player/screen_marker.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr int kMagnetLever = 0;
constexpr float kBoxSpeed = 1;
constexpr float kChatterSeconds = 6;
constexpr int kIdleLines = 6;
constexpr int kSoonestAnswer = 25;
constexpr int kLatestAnswer = 39;
constexpr float kTakingSeconds = 5;
constexpr float kButtonReach = 2;

Ref<ZRN106AI> Find106() { return FindComponent<ZRN106AI>(Inactive::kInclude); }

bool IsCaptured() {
  const Ref<ZRN106AI> creature = Find106();
  return creature && creature->captured;
}

/// True once the time is up.
bool RunDown(float& seconds) { return (seconds -= Time::Delta()) <= 0; }

}  // namespace

KESSFALL_COMPONENT(ZRN106Room);
KESSFALL_COMPONENT(ZRN106RoomButton);

void ZRN106Room::Describe(Fields& fields) {
  fields.Required("lo", lo);
  fields.Required("magnet", magnet);
  fields.Required("sound", sound);
  fields.Required("box", box);
  fields.Required("point1", point1);
  fields.Required("point2", point2);
  fields.Required("staticAudio", staticAudio);
  fields.Required("lureSubject", lureSubject);
  fields.Required("magnetAudio", magnetAudio);
  fields.Required("subject", subject_);
  fields.Required("prisoner", prisoner_);
  fields.Required("zrn106decal", zrn106decal);
  fields.Required("ctv", ctv);
  fields.State("runned", runned);
  fields.State("cantrun", cantrun);
  fields.State("sectim", sectim);
  fields.State("thtim", thtim);
  fields.Action("UseLever", this, &ZRN106Room::UseLever);
}

void ZRN106Room::Start() {
  ApplySound();
  if (cantrun) TakeSubject();
}

void ZRN106Room::Update() {
  // `Release` clears `captured`, so raising the magnet summons the creature once and not on every
  // frame.
  if (IsCaptured() && magnet->IsUp()) Release();
  MoveBox();
  if (lo->EventState == kLured && RunDown(thtim)) CloseTrap();
  // These two steps exclude each other: the idle lines end when the button is pressed, and neither
  // step runs after the answer.
  if (!cantrun && runned) RunBreaker();
  if (!cantrun && !runned && sound->IsDown()) Chatter();

  const bool occupied = lo->EventState == kLured || IsCaptured();
  prisoner_->Owner().SetActive(occupied);
  if (occupied) zrn106decal->SetActive(true);
}

void ZRN106Room::UseLever(int lever) {
  if (lever != kMagnetLever) {
    ApplySound();
    return;
  }
  magnetAudio->Play(SoundContainer::GetClip(magnet->IsDown() ? "SFX/Room/106Chamber/MagnetUp.ogg"
                                                             : "SFX/Room/106Chamber/MagnetDown.ogg"));
}

void ZRN106Room::ApplySound() const { staticAudio->volume = lureSubject->volume = sound->IsDown() ? 1 : 0; }

void ZRN106Room::MoveBox() const {
  // The goal is chosen afresh on each frame, so a lever thrown midway turns the box round from
  // where it is.
  const Vec3 goal = (magnet->IsDown() ? point2 : point1)->Position();
  if (box->Position() != goal) box->SetPosition(MoveTowards(box->Position(), goal, kBoxSpeed * Time::Delta()));
}

void ZRN106Room::Chatter() {
  if (!RunDown(tim)) return;
  tim = kChatterSeconds;
  const int line = Random::Cosmetic().Range(1, kIdleLines + 1);
  lureSubject->Play(SoundContainer::GetClip("SFX/Character/LureSubject/Idle{0}.ogg", line));
}

void ZRN106Room::RunBreaker() {
  // The first call strikes and draws the wait, a whole number from 25 to 39, as the upper bound is
  // exclusive; later calls count it down. With a draw of 30 the magnet is read 30 seconds after
  // the strike.
  if (!std::exchange(sectimer, true)) {
    sectim = static_cast<float>(Random::Range(kSoonestAnswer, kLatestAnswer + 1));
    lureSubject->Play(SoundContainer::GetClip("SFX/Room/106Chamber/FemurBreaker.ogg"));
    subject_->CrossFade("agony", 1.5f);
  } else if (RunDown(sectim)) {
    cantrun = true;
    if (magnet->IsUp()) {
      Lure();
    } else {
      Release();
    }
  }
}

void ZRN106Room::Lure() {
  lo->EventState = kLured;
  lureSubject->Play(SoundContainer::GetClip("SFX/Character/LureSubject/106Bait.ogg"));
  Invoke(&ZRN106Room::TakeSubject, kTakingSeconds);
  prisoner_->Owner().SetActive(true);
  prisoner_->PlayState("rise");
  prisoner_->Queue("idle", 0.5f);
  if (const Ref<ZRN106AI> creature = Find106()) creature->stop();
}

void ZRN106Room::TakeSubject() {
  subject_->Owner().SetActive(false);
  // The camera corrodes with him, and shows nothing from here on.
  ctv->layers = {};
}

void ZRN106Room::CloseTrap() {
  // Leaving `kLured` stops `Update` from calling this again on the next frame, when `thtim` would
  // still be run down.
  lo->EventState = kEmpty;
  const Ref<ZRN106AI> creature = Find106();
  if (creature && magnet->IsDown()) {
    creature->stop();
    creature->captured = true;
  } else {
    Release();
  }
}

void ZRN106Room::Release() {
  const Ref<ZRN106AI> creature = Find106();
  if (!creature) return;
  creature->captured = false;
  creature->Summon();
}

void ZRN106RoomButton::Describe(Fields& fields) {
  fields.Required("room106", room106);
  fields.State("canuse", canuse);
}

void ZRN106RoomButton::Update() {
  RoomTemplates& hub = *RoomTemplates::instance;
  // `canuse` dates from the end of the last frame, so a tap counts only if this button already
  // held the hand.
  if (canuse && Input::PointerDown()) {
    room106->runned = true;
    PlayAtPlayer("SFX/Interact/Button.ogg");
  }
  const bool near = DistanceToPlayer(Position()) < kButtonReach;
  // `usehand` is shared through the hub: a button takes it only while it is free and gives up only
  // its own, so two within reach don't fight over it.
  if (near && !hub.usehand) {
    hub.usehand = ttt::HandMarker()->objectToFollow = Owner();
  } else if (!near && hub.usehand == Owner()) {
    hub.DropHand();
  }
  canuse = hub.usehand == Owner();
}

}  // namespace kessfall
