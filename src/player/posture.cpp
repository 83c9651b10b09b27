/*
 * Moves the pivot and the eye that carry the player's view, and sets the walking speeds to match.
 * Walk reports movement and rhythm to AnimTest, whose Update handles the crouch key, then the fall
 * or its release, then the easing of the crouch. Speeds, bob and footsteps follow only while the
 * player is moving or `fakeWalk` is set, and not during a fall. One sine wave, sinSpeed, drives
 * the limp, bob and sway, so amplitude and frequency affect them all.
 */
#include "player/posture.h"

#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/first_person_controller.h"
#include "player/footsteps.h"
#include "player/health.h"
#include "player/player.h"
#include "player/sprint_meter.h"
#include "player/view/forced_look.h"
#include "player/view/screen_shake.h"
#include "shell/sound/sound_container.h"

namespace kessfall {
namespace {

constexpr float kEyeHeight = 1;

constexpr float kCrouchDepth = 0.7f;
constexpr float kCrouchRate = 3.25f;
constexpr float kCrouchedStepVolume = 0.5f;
constexpr float kStandingStep = 1.3f;
constexpr float kCrouchedStep = 1.15f;

constexpr float kFallenAngle = 90;
constexpr float kFallDegreesPerSecond = 175;
constexpr float kPivotDropPerDegree = 0.0116f;
constexpr float kEyeDropPerDegree = 0.011f;

constexpr float kWalkSpeed = 3;
constexpr float kRunSpeed = 7;
constexpr float kSupermanFactor = 2;
constexpr float kCrouchSpeed = 1.5f;
constexpr float kSlowestCrawl = 0.25f;
/// At this blood loss the limp is all that is left of the stride.
constexpr float kFullLimpBloodloss = 50;
constexpr float kLimpSpeed = 1.7f;
constexpr float kLimpSwing = 150;
constexpr float kCrawlSwing = 75;
constexpr float kLimpingRunFactor = 2.3f;

constexpr float kBobScale = 5;
constexpr float kSwayScale = 150;
constexpr float kAmplitudePerWoundAngle = 0.001f;
constexpr float kVomitShake = 1.25f;

}  // namespace

KESSFALL_COMPONENT(AnimTest);
KESSFALL_COMPONENT(Walk);

void AnimTest::Describe(Fields& fields) {
  fields.Required("fpc", fpc);
  fields.Required("lookAtSomePoint", lookAtSomePoint);
  fields.Optional("m", m);
  fields.State("walk", walk);
  fields.State("fakeWalk", fakeWalk);
  fields.State("death", death);
  fields.State("crouch", crouch);
  fields.State("crouchPos", crouchPos);
  fields.State("addAngle", addAngle);
  fields.State("addRotAngle", addRotAngle);
  fields.State("deathAngle", deathAngle);
  fields.State("amplitude", amplitude);
  fields.State("frequency", frequency);
  fields.State("step", step);
}

float AnimTest::sinSpeed(double t, float amplitude, float frequency, float x) {
  const double rate = 2 * std::numbers::pi / frequency;
  // The peak is 2 * pi / frequency * amplitude, about 0.0196 for kWalking. The sum stays in double
  // because a float loses the fine steps of a large time.
  return static_cast<float>(rate * amplitude * std::sin(rate * (t + x)));
}

void AnimTest::Start() {
  stamina = FindComponent<Stamina>(Inactive::kInclude);
  steps = GetComponent<FootSteps>();
  fakeWalk = false;
  // Also gives `step` its first real value; at 0, any sway would count as a foot down.
  SetCrouch(false);
}

void AnimTest::Update() {
  if (Input::KeyDown(Key::kLeftControl) && !Input::PointerDown()) {
    // At crippling blood loss this is true either way, so the key can put the player down but not
    // up.
    SetCrouch(!crouch || Health::instance->Bloodloss >= Health::kCripplingBloodloss);
  }
  if (death) {
    Fall();
  } else {
    ReleaseView();
  }
  EaseCrouch();

  if (death || !(walk || fakeWalk)) return;
  if (crouch) {
    // Walk writes its own rhythm every frame, so the crouching one has to be written again before
    // it is used.
    SetRhythm(kCrouching);
    stamina->run = false;
  }
  SetSpeeds();
  BobAndSway();
}

void AnimTest::SetRhythm(Rhythm rhythm) {
  amplitude = rhythm.amplitude;
  frequency = rhythm.frequency;
}

void AnimTest::SetCrouch(bool crouched) {
  crouch = crouched;
  step = crouched ? kCrouchedStep : kStandingStep;
  GetComponent<AudioSource>()->volume = crouched ? kCrouchedStepVolume : 1;
  if (!crouched) SetRhythm(kWalking);
}

void AnimTest::SetEyeHeight(float height) const { lookAtSomePoint->Owner().SetLocalPosition(kUp * height); }

void AnimTest::EaseCrouch() {
  constexpr float kSettled = 0.001f;
  const float gap = (crouch ? kCrouchDepth : 0) - crouchPos;
  // Once settled, the eye height is left alone, which lets Fall lower it.
  if (gap == 0) return;
  // A gap of 0.7 closes by 0.0455 in a frame of 0.02 s. The clamp keeps a long frame from
  // overshooting, and the last thousandth is taken in one step so that the easing ends.
  crouchPos += std::abs(gap) < kSettled ? gap : gap * Clamp01(kCrouchRate * Time::Delta());
  SetEyeHeight(kEyeHeight - crouchPos);
}

void AnimTest::Death() {
  deathAngle = 0;
  death = true;
}

void AnimTest::DeathOnBack() {
  // Toppling at once sets `test`, so Fall finds the direction chosen and draws none.
  Death();
  Topple(-1);
}

void AnimTest::Topple(float direction) {
  deathPos = direction;
  lookAtSomePoint->test = true;
  lookAtSomePoint->toLook = Owner();
}

void AnimTest::Fall() {
  // `test` marks a fall whose direction is set; ReleaseView clears it, so the next fall draws
  // again.
  if (!lookAtSomePoint->test) Topple(Random::Cosmetic().Range(0, 2) == 0 ? 1 : -1);
  // Held at the limit, or a long frame would put the eye under the floor.
  deathAngle = std::min(deathAngle + kFallDegreesPerSecond * Time::Delta(), kFallenAngle);
  // At 90 degrees, reached in about half a second, the pivot is 1.044 down and the eye 0.01 above
  // it.
  Owner().SetLocalPosition(-kUp * (kPivotDropPerDegree * deathAngle));
  SetEyeHeight(kEyeHeight - kEyeDropPerDegree * deathAngle);
  lookAtSomePoint->offset = {deathAngle * deathPos, 0, 0};
}

void AnimTest::ReleaseView() {
  if (!lookAtSomePoint->test) return;
  lookAtSomePoint->offset = kUp;
  lookAtSomePoint->toLook = nullptr;
  lookAtSomePoint->test = false;
}

void AnimTest::Return() {
  death = false;
  ReleaseView();
  Owner().SetLocalPosition(Vec3(0));
  // A settled EaseCrouch would not raise the eye again, so it is done here; taking off `crouchPos`
  // keeps a crouching player low.
  SetEyeHeight(kEyeHeight - crouchPos);
}

void AnimTest::ChangeRotation(float rot) {
  death = false;
  // BobAndSway adds this to its sway, so the roll set below stays the middle of the swing.
  addRotAngle = rot;
  const Vec3 angles = Owner().LocalEulerAngles();
  Owner().SetLocalPosition(Vec3(0));
  Owner().SetLocalRotation(Euler(angles.x, angles.y, rot));
}

void AnimTest::SetSpeeds() const {
  const float limp = Clamp01(Health::instance->Bloodloss / kFullLimpBloodloss);
  const float wave = sinSpeed(Time::Now(), amplitude, 2 * frequency, 0);
  // Crouching comes first, so `superman` gives no speed here. With a full limp the wave is
  // negative for half of its period, and the floor keeps the crawl going forwards.
  if (crouch) {
    fpc->m_WalkSpeed = fpc->m_RunSpeed = std::max(kCrouchSpeed * Lerp(1.0f, kCrawlSwing * wave, limp), kSlowestCrawl);
  } else if (stamina->superman || limp == 0) {
    const float factor = stamina->superman ? kSupermanFactor : 1;
    fpc->m_WalkSpeed = kWalkSpeed * factor;
    fpc->m_RunSpeed = kRunSpeed * factor;
  } else {
    // Blood loss of 25 gives a limp of 0.5, halfway between the steady walk and the swinging one.
    fpc->m_WalkSpeed = Lerp(kWalkSpeed, kLimpSpeed + kLimpSwing * wave, limp);
    fpc->m_RunSpeed = fpc->m_WalkSpeed * kLimpingRunFactor;
  }
}

void AnimTest::BobAndSway() {
  // Before `speedd` has a value above 0, a pace of 1 avoids dividing by it.
  const float pace = fpc->speedd > 0 ? fpc->m_CurrentSpeed / fpc->speedd : 1;
  const Vec3 bob = kUp * (kBobScale * sinSpeed(Time::Now(), amplitude, frequency, 0));
  Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), bob, pace * Time::Delta()));

  const float sway =
      kSwayScale * sinSpeed(Time::Now(), amplitude + addAngle * kAmplitudePerWoundAngle, 2 * frequency, 0);
  Owner().SetLocalRotation(
      Slerp(Owner().LocalRotation(), Euler(0, 0, sway + addRotAngle), fpc->m_CurrentSpeed * Time::Delta()));

  // The sway has twice the bob's period and passes the threshold once to each side: when walking,
  // two footsteps in 1.6 s. `played` holds back repeats until the sway drops below it again.
  const bool footDown = std::abs(sway) >= step;
  if (footDown && !played) steps->Play();
  played = footDown;
}

void AnimTest::vomit() {
  const Asset<AudioClip> clip = SoundContainer::GetClip("SFX/ZRN/294/Vomit.ogg");
  fpc->SetEnabled(false);
  SetCrouch(true);
  ScreenShake& shake = *lookAtSomePoint->GetComponent<ScreenShake>();
  shake.shakeWithOutTime = true;
  shake.shakeAmount = kVomitShake;
  fpc->GetComponent<AudioSource>()->PlayOneShot(clip);
  // Control comes back halfway through the sound.
  Invoke(&AnimTest::vomitWait, LengthOf(clip) / 2);
}

void AnimTest::vomitWait() {
  // Taking `m` out shows the puddle once; another bout shows nothing unless `m` is set again.
  if (const Ref<MeshRenderer> puddle = std::exchange(m, nullptr)) puddle->SetEnabled(true);
  SetCrouch(false);
  ScreenShake& shake = *lookAtSomePoint->GetComponent<ScreenShake>();
  shake.shakeWithOutTime = false;
  shake.shakeAmount = 0;
  fpc->SetEnabled(true);
}

void Walk::Describe(Fields& fields) { fields.Required("fpc", fpc); }

void Walk::Start() { stamina = FindComponent<Stamina>(Inactive::kInclude); }

void Walk::Update() {
  AnimTest& posture = *AnimTest::instance;
  posture.walk = HasMoveInput();
  // Without a Stamina the rhythm is the walking one.
  posture.SetRhythm(stamina && stamina->run && fpc->canrun ? AnimTest::kSprinting : AnimTest::kWalking);
}

}  // namespace kessfall
