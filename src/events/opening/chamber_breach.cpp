// The half minute in which the test goes wrong.
#include "events/kit/walking.h"
#include "events/opening/chamber_scene.h"
#include "events/opening/outbreak_alarm.h"
#include "events/opening/script.h"
#include "events/opening/wake_up.h"
#include "facility/door_culling.h"
#include "facility/room_activation.h"
#include "persistence/save_load.h"
#include "platform/core/random.h"
#include "player/blink.h"
#include "player/first_person_controller.h"
#include "player/health.h"
#include "player/player.h"
#include "player/view/forced_look.h"
#include "player/view/screen_shake.h"

namespace kessfall {
namespace {

// Marks on `timerpolomki`, which counts down.
constexpr float kProblemMark = 22;
// The marks have to fall from step to step. CountDown returns at once for a mark already passed,
// so a step out of order would run together with the one before it.
constexpr float kMisgivingMark = 18;
constexpr float kFlickerMark = 15;
constexpr float kFirstKillMark = 10;
constexpr float kSecondKillMark = 9;
constexpr float kGantryMark = 3.5f;
constexpr float kGuardKillMark = 1;
constexpr float kOutbreakMark = 0.5f;

constexpr float kShortDarkSeconds = 0.5f;
constexpr float kLongDarkSeconds = 1;
constexpr float kOutbreakDarkSeconds = 0.2f;
/// The share of their power with which the lights come back from a failure.
constexpr float kPowerAfterFailure = 0.7f;
/// How far from the player the statue stands when it has them by the neck.
constexpr float kArmsLength = 1.3f;
/// The point of the first room that stands for the origin of the hall.
constexpr std::string_view kRoomOriginTag = "ToTeleport";

void Shake(float degrees, float duration) {
  PlayerObject().GetComponentInChildren<ScreenShake>()->ShakeCamera(degrees, duration);
}

void ForceView(Ref<GameObject> target) { PlayerObject().GetComponentInChildren<LookAtSomePoint>()->toLook = target; }

void SnapNeck() { PlayAnyAtPlayer("SFX/ZRN/173/NeckSnap{0}.ogg", 1, 3); }

void Say(const Animator& subject, std::string_view line) {
  subject.GetComponent<AudioSource>()->PlayOneShot(IntroClip(line));
}

}  // namespace

Routine ZRN173Event::Malfunction() {
  // `tri` runs out before `timerpolomki` starts. With 2 and 30 seconds, the first kill comes 2 +
  // (30 - 10) = 22 seconds after Enter.
  co_await CountDown(tri);
  ContDoor->Force(true);
  // Not awaited, so the subject walks up to the statue while the timer goes on.
  StartRoutine(WalkAndStand(*classd1, classdway1.back()->Position()));

  co_await CountDown(timerpolomki, kProblemMark);
  Announce("Problem");
  co_await CountDown(timerpolomki, kMisgivingMark);
  Say(*classd1, "ClassD/DontLikeThis");
  co_await CountDown(timerpolomki, kFlickerMark);
  StartRoutine(Flicker());

  co_await CountDown(timerpolomki, kFirstKillMark);
  ForceView(face);
  FailLights(kShortDarkSeconds);
  Shake(3, 4);
  PlayAtPlayer(IntroClip("See173"));
  guard3->Say(IntroClip("Guard/Balcony/WTF1"));
  Say(*classd2, "ClassD/Zazod");
  classd2->Play("cower");
  Kill(*classd1, *diedclassd1, *way1, "wring");

  co_await CountDown(timerpolomki, kSecondKillMark);
  FailLights(kShortDarkSeconds);
  Shake(5, 6);
  Kill(*classd2, *diedclassd2, *way2, "stoop");

  co_await CountDown(timerpolomki, kGantryMark);
  FailLights(kLongDarkSeconds);
  LeapTo(way3->Position(), guard3->Position(), "reach");
  guard3->Say(IntroClip("Guard/Balcony/OhSh"));
  // The callback is what the shots do to their target. It is empty here, so the statue takes
  // nothing, while Shoot passes one that hurts the player.
  guard3->OpenFire(Owner(), 0, [] {});

  co_await CountDown(timerpolomki, kGuardKillMark);
  // Lets go of the view, held on the statue's face since the first kill, before ReturnToFacility
  // turns the player.
  ForceView(nullptr);
  FailLights(kShortDarkSeconds);
  SnapNeck();
  PlayAtPlayer(IntroClip("173Vent"));
  guard3->Owner().SetActive(false);
  ReturnToFacility();

  co_await CountDown(timerpolomki, kOutbreakMark);
  BreakOut();
}

// Dips the lights to between 25 and 70 percent of `power_` for a moment, then restores them. It
// reads `power_` afresh at each step, so it follows the losses that FailLights makes while it
// runs. The loop has no end of its own.
Routine ZRN173Event::Flicker() {
  RandomStream& random = Random::Cosmetic();
  while (true) {
    new173dark2->level = power_ * random.Range(0.25f, 0.7f);
    co_await Seconds(random.Range(0.04f, 0.12f));
    new173dark2->level = power_;
    co_await Seconds(random.Range(0.1f, 1.2f));
  }
}

// Sounds the lights now and again when the darkness is over. The losses multiply: the four
// failures of Malfunction leave 0.7, 0.49, 0.343 and about 0.24 of the power.
void ZRN173Event::FailLights(float seconds) {
  Light();
  Invoke(&ZRN173Event::Light, seconds);
  FindComponent<Blink>()->EnableBlackScreenForTime(seconds);
  power_ *= kPowerAfterFailure;
  new173dark2->level = power_;
}

void ZRN173Event::Light() { PlayAtPlayer(IntroClip("Light1")); }

void ZRN173Event::Kill(const Animator& subject, GameObject& body, const GameObject& place, std::string_view pose) {
  Health& health = *Health::instance;
  if (health.IsDead()) return;
  SnapNeck();
  const Vec3 player = PlayerObject().Position();
  // A player at least as near to the statue as the second subject dies in place of `subject`, who
  // then stays standing. Both kills measure against `classd2`, and the second one measures from
  // `way1`, where the first has put the statue.
  if (Distance(player, Position()) <= Distance(classd2->Position(), Position())) {
    health.ChangeHealth(Health::kLethal, "");
    // Takes the statue's own height, so that it moves along the floor and not up to the player's
    // origin. From 5 units away it ends 1.3 from the player, on the side it came from.
    const Vec3 playersFeet(player.x, Position().y, player.z);
    LeapTo(playersFeet + Normalized(Position() - playersFeet) * kArmsLength, player, "wring");
    return;
  }
  subject.Owner().SetActive(false);
  body.SetActive(true);
  LeapTo(place.Position(), player, pose);
}

void ZRN173Event::LeapTo(const Vec3& position, const Vec3& facing, std::string_view pose) const {
  Owner().SetPosition(position);
  Owner().FaceHorizontally(facing);
  GetComponent<Animator>()->Play(pose);
}

// The screen is black while the player is moved to the same spot of the real room.
void ZRN173Event::ReturnToFacility() const {
  const GameObject& hall = new173dark2->Owner();
  const GameObject& room = *FindWithTag(kRoomOriginTag, Inactive::kInclude);
  GameObject& player = PlayerObject();
  const Quat turn = room.Rotation() * glm::inverse(hall.Rotation());
  // Takes the player's place relative to the hall and applies it to the room. With both unrotated
  // and unscaled, the hall at x = 100 and the room at x = 0, a player at x = 103 arrives at x = 3.
  const Vec3 arrival = room.TransformPoint(hall.InverseTransformPoint(player.Position()));

  // Comes before the move, so that the room is there when the player arrives.
  ActivateRoomAt(arrival);
  player.SetPose(arrival, turn * player.Rotation());
  // The controller keeps a heading of its own, which has to be given the new one after the turn.
  player.GetComponent<FirstPersonController>()->SetYVector(player.EulerAngles().y);
  const Ref<Enable_Disable> doorCulling = player.GetComponent<Enable_Disable>();
  doorCulling->updList();
  doorCulling->Check();
}

// Ends the opening. Saving, which WakeUp::Start forbade, is allowed again here. The destruction
// comes last because this event sits below the WakeUp object and goes with it.
void ZRN173Event::BreakOut() const {
  SoundOutbreakAlarm();
  FindComponent<Blink>()->EnableBlackScreenForTime(kOutbreakDarkSeconds);
  AllowSaving(true);
  Destroy(GetComponentInParent<WakeUp>()->Owner());
}

}  // namespace kessfall
