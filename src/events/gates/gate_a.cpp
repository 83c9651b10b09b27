/*
 * Plays out the yard in one of two ways, settled in Start. With 106 uncaptured, StartEvent is a
 * timed script that raises flags, and Update reads them to walk the figure, aim the soldiers and
 * sound the guns; once the figure runs out of waypoints, the fire turns on the player. With 106
 * captured, Update marches a squad forward until it halts, and enableWhite then ends the game.
 */
#include "events/gates/gate_a.h"

#include "creatures/senses.h"
#include "creatures/zrn106.h"
#include "devices/door.h"
#include "events/gates/flicker.h"
#include "events/gates/helicopter.h"
#include "events/gates/surface.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/health.h"
#include "player/player.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr std::string_view kDeath = "game.gatea.death";

constexpr float kFigureSpeed = 1.2f;
constexpr float kWayPointReach = 0.1f;

constexpr float kShotPeriod = 0.1f;
// At no more than ten shots a second, this chance gives about two hits a second at most.
constexpr float kHitChance = 0.2f;
constexpr int kFramesPerReport = 9;  ///< On average.
constexpr float kVolleySeconds = 2;

constexpr float kSquadSpeed = 1.5f;
constexpr float kHaltFromPlayer = 15;
constexpr float kHaltFromGoal = 3;
constexpr float kOrderSeconds = 8;
constexpr float kWhiteSeconds = 3;

}  // namespace

KESSFALL_COMPONENT(gateA);

void gateA::Describe(Fields& fields) {
  fields.Required("zrn106", zrn106);
  fields.Optional("zrn106_walk", zrn106_walk);
  fields.Optional("waypoints", waypoints);
  fields.Required("MTF1", MTF1);
  fields.Required("MTF2", MTF2);
  fields.Required("MTF3", MTF3);
  fields.Required("MTF4", MTF4);
  fields.Required("flashes", flashes);
  fields.Required("apache", apache);
  fields.Required("lightsprite1", lightsprite1);
  fields.Required("lightsprite2", lightsprite2);
  fields.Required("beam", beam);
  fields.Required("canvas", canvas);
  fields.Required("capturedObjects", capturedObjects);
  fields.Required("mtfWay", mtfWay);
  fields.Optional("mtfidle", mtfidle);
  fields.Required("CI", CI);
  fields.Required("alarm", alarm);
  fields.Required("gun", gun);
  fields.Required("shootSound", shootSound);
  fields.Required("stop", stop);
  fields.Required("zrn106escape", zrn106escape);
  fields.Required("bell", bell);
  fields.State("captured", captured);
  fields.State("played", played);
  fields.State("walk", walk);
  fields.State("end", end);
  fields.State("lookatzrn", lookatzrn);
  fields.State("shoot", shoot);
  fields.State("light", light);
  fields.State("save", save);
  fields.State("canShoot", canShoot);
  fields.State("currentWay", currentWay);
}

void gateA::Start() {
  // The facility was cleared away in this same frame, so the creature is still there to be asked.
  if (const auto creature = FindComponent<ZRN106AI>(Inactive::kInclude)) {
    // Read before the creature is destroyed. With no creature in the scene, captured keeps the
    // value it already has.
    captured = creature->captured;
    Destroy(creature->Owner());
  }
  if (!captured) {
    StartRoutine(StartEvent());
    return;
  }
  CI->ConnectButtons(false);
  capturedObjects->SetActive(true);
  for (const Ref<Animator>& soldier : capturedObjects->GetComponentsInChildren<Animator>()) {
    KeepStep(*soldier, "walk", kSquadSpeed);
  }
}

// Counted from the start, the figure walks at 13.1 seconds, the aim follows it from 14.1, firing
// begins at 18.1, and the lamp burns from 47.7 to 56.3.
Routine gateA::StartEvent() {
  zrn106escape->Play();
  co_await Seconds(6);
  zrn106->Owner().SetActive(true);
  co_await Seconds(7.1f);
  // WalkFigure moves the figure at this same speed; change one without the other and the steps no
  // longer match the ground covered.
  KeepStep(*zrn106, zrn106_walk, kFigureSpeed);
  walk = true;
  co_await Seconds(1);
  lookatzrn = true;
  co_await Seconds(4);
  shoot = true;
  co_await Seconds(6);
  alarm->Play();
  co_await Seconds(16);
  gun->Play();
  co_await Seconds(7.6f);
  shoot = false;
  SetLight(true);
  ShakeView(3, 8.9f);
  co_await Seconds(8.6f);
  SetLight(false);
}

void gateA::SetLight(bool on) {
  light = on;
  for (const Ref<GameObject>& glare : {lightsprite1, lightsprite2, beam, canvas}) glare->SetActive(on);
}

void gateA::Update() {
  // This comes before ShowGunfire, so that the sound and flashes follow the value of shoot that it
  // has just set.
  if (end && canShoot) FireAtPlayer();
  if (captured && !played) AdvanceSquad();
  if (lookatzrn) TakeAim();
  if (walk) WalkFigure();
  ShowGunfire();
}

void gateA::WalkFigure() {
  // The index is signed and size() is not, hence cmp_equal. An empty list ends the walk on its
  // first frame.
  if (std::cmp_equal(currentWay, waypoints.size())) {
    walk = false;
    end = true;
    return;
  }
  GameObject& figure = zrn106->Owner();
  const Vec3 goal = waypoints[static_cast<size_t>(currentWay)]->Position();
  figure.SetPosition(MoveTowards(figure.Position(), goal, kFigureSpeed * Time::Delta()));
  figure.FaceHorizontally(goal);
  if (Distance(figure.Position(), goal) <= kWayPointReach) ++currentWay;
}

void gateA::TakeAim() {
  const Vec3 target = end ? PlayerObject().Position() : zrn106->Position();
  for (const Ref<GameObject>& soldier : {MTF1, MTF2, MTF3, MTF4}) {
    soldier->FaceHorizontally(target);
    TakeStance(*soldier, shoot ? "shoot" : "aim");
  }
  // With the frame time as its fraction, Slerp closes about 1/60 of the gap a frame at 60 frames a
  // second, so the helicopter lags behind its target.
  apache->SetRotation(Slerp(apache->Rotation(), HoverRotation(apache->Position(), target), Time::Delta()));
  gun->Owner().LookAt(target);
}

// While the player is safe or dead, canShoot stays true and the test is repeated next frame. A
// shot clears it until ChangeShootStatus runs.
void gateA::FireAtPlayer() {
  shoot = !save && !Health::instance->IsDead();
  if (!shoot) return;
  Health::instance->Shoot(kHitChance, true, false, Localized(kDeath));
  canShoot = false;
  Invoke(&gateA::ChangeShootStatus, kShotPeriod);
}

void gateA::ShowGunfire() {
  // Clearing them all first keeps a flash lit for a single frame.
  for (const Ref<GameObject>& flash : flashes) flash->SetActive(false);
  if (!shoot || Time::Delta() == 0 || Random::Range(0, kFramesPerReport) != 0) return;
  shootSound->Play();
  Random::Cosmetic().Pick(flashes)->SetActive(true);
}

void gateA::OnPlayerEnter() {
  shoot = true;
  KillPlayer(kDeath);
  Invoke(&gateA::DisableShoot, kVolleySeconds);
}

void gateA::AdvanceSquad() {
  const Vec3 here = capturedObjects->Position();
  // The second distance halts the squad near its goal even if the player keeps away.
  if (DistanceToPlayer(here) <= kHaltFromPlayer || Distance(here, mtfWay->Position()) <= kHaltFromGoal) {
    StartRoutine(enableWhite());
  } else {
    capturedObjects->SetPosition(MoveTowards(here, mtfWay->Position(), kSquadSpeed * Time::Delta()));
  }
}

Routine gateA::enableWhite() {
  // Set before the first wait, so that Update stops calling AdvanceSquad, which would start this
  // routine again.
  played = true;
  HoldPlayerBefore(*capturedObjects);
  for (const Ref<Animator>& soldier : capturedObjects->GetComponentsInChildren<Animator>()) {
    soldier->Owner().FaceHorizontally(PlayerObject().Position());
    TakeStance(soldier->Owner(), mtfidle);
  }
  stop->Play();
  co_await Seconds(kOrderSeconds);
  HideTouchControls();
  bell->Play();
  WhiteOut(*canvas);
  co_await Seconds(kWhiteSeconds);
  // The ending comes 11 seconds after the halt: 8 for the order and 3 of white.
  EndGame(Ending::kRecaptured, *canvas);
}

}  // namespace kessfall
