/*
 * Runs two routines and a per-frame update that share one meter and two screen covers. The Meter
 * routine puts out a cell on each pass until none is left, then forces a blink; the space key
 * forces one sooner. A blink refills the meter, moves the statues and starts a cover routine, and
 * that routine sets blscreentime so that Meter holds still. When the cover ends, it starts a fade
 * timer, which Update runs down and DrawCovers turns into opacity.
 */
#include "player/blink.h"

#include "creatures/statue/statue.h"
#include "events/heavy/infection_chamber.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/health.h"

namespace kessfall {
namespace {

constexpr float kPassSeconds = 0.6f;
constexpr float kShortestPassSeconds = 0.05f;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kBlackFadeSeconds = 0.1f;
constexpr float kWhiteFadeSeconds = 0.2f;
constexpr float kOpeningSeconds = 3;

// Opacity may come in above 1, as a flicker or fade isn't limited beforehand. At 0 the image is
// disabled rather than drawn fully transparent.
void Cover(Image& cover, float opacity) {
  cover.color.a = Clamp01(opacity);
  cover.SetEnabled(opacity > 0);
}

// Stops at 0, so the tests for a finished timer can compare with 0.
void RunDown(float& seconds, float step) { seconds = std::max(seconds - step, 0.0f); }

}  // namespace

KESSFALL_COMPONENT(Blink);

void Blink::Describe(Fields& fields) {
  fields.Required("meters", meters);
  fields.Required("blackScreen", blackScreen);
  fields.Required("whiteScreen", whiteScreen);
  fields.State("m", m);
  fields.State("blscreentime", blscreentime);
  fields.State("BlinkEffect", BlinkEffect);
  fields.State("BlinkEffectTimer", BlinkEffectTimer);
  fields.State("EyeDropsEffect", EyeDropsEffect);
  fields.State("EyeDropsEffectTimer", EyeDropsEffectTimer);
  fields.State("EyeDropsMotionBlur", EyeDropsMotionBlur);
  fields.State("LightBlink", LightBlink);
  fields.State("blTime", blTime);
  fields.State("whTime", whTime);
}

void Blink::Start() {
  StartRoutine(PlayerCheck());
  StartRoutine(Meter());
}

Routine Blink::PlayerCheck() {
  co_await Seconds(kOpeningSeconds);
  // Meter already runs during the opening: at 0.65 seconds a pass, four passes fit into these 3
  // seconds. The refill makes up for them. If a cover routine has cleared the flag first, it does
  // its own refill, and this one is skipped.
  if (std::exchange(levelIsNew_, false)) Refill();
}

void Blink::Update() {
  // With time stopped, the key does nothing.
  if (Input::KeyDown(Key::kSpace) && Time::Scale() > 0) BlinkNow();
  for (float* seconds : {&whTime, &blTime, &LightBlink}) RunDown(*seconds, Time::Delta());
  DrawCovers();
}

void Blink::DrawCovers() const {
  // The flicker weakens as its timer runs out: 1 second left gives 0.3 to 0.8, half a second 0.15
  // to 0.4. A frame with no time step shows none.
  const float flicker = LightBlink > 0 && Time::Delta() > 0 ? LightBlink * Random::Cosmetic().Range(0.3f, 0.8f) : 0;
  // A raised cover or a new level means full black. Otherwise the stronger of fade and flicker
  // wins; 0.05 seconds left of the 0.1 second fade gives 0.5.
  Cover(*blackScreen, blackCovers_ > 0 || levelIsNew_ ? 1 : std::max(blTime / kBlackFadeSeconds, flicker));
  Cover(*whiteScreen, whiteCovers_ > 0 ? 1 : whTime / kWhiteFadeSeconds);
}

// Normally 0.6 * 1 * 1 + 0.05 = 0.65 seconds. With either effect at 0, the added 0.05 still keeps
// Meter from looping without a wait.
float Blink::PassSeconds() const { return kPassSeconds * BlinkEffect * EyeDropsEffect + kShortestPassSeconds; }

Routine Blink::Meter() {
  for (;;) {
    co_await Seconds(PassSeconds());
    // The cell at m goes out before m drops, so m reaches -1 after cell 0, and the blink comes one
    // pass later.
    if (!blscreentime) m >= 0 ? meters->Light(m--, false) : BlinkNow();
    WearEffectsOff();
  }
}

void Blink::WearEffectsOff() {
  // Tested before the countdown, so a timer of 3 reaches 0 on the third pass and the effect ends
  // on the fourth.
  if (BlinkEffectTimer <= 0) BlinkEffect = 1;
  RunDown(BlinkEffectTimer, 1);

  // Without this return, the refill and the cover below would repeat on each pass after the drops
  // had worn off.
  if (EyeDropsEffectTimer <= 0) return;
  RunDown(EyeDropsEffectTimer, PassSeconds());
  if (EyeDropsEffectTimer > 0) return;
  EyeDropsEffect = 1;
  Refill();
  EnableBlackScreenForTime(kBlinkSeconds);
  // Releases the blur only if the drops were holding it, so a hold from elsewhere stays.
  if (std::exchange(EyeDropsMotionBlur, false) && Health::instance) Health::instance->noBlurChange = false;
}

void Blink::BlinkNow() {
  Refill();
  for (const Ref<ZRN173AI>& statue : FindComponents<ZRN173AI>()) statue->BlinkMoveZRN173();
  EnableBlackScreenForTime(kBlinkSeconds);
}

void Blink::Refill() {
  m = MeterCells::kLast;
  meters->LightFrom(0, true);
}

Routine Blink::BlackScreenWait(float timer) {
  blscreentime = true;
  levelIsNew_ = false;
  ++blackCovers_;
  // Drawn at once, without waiting for the next Update.
  DrawCovers();
  co_await Seconds(timer);
  --blackCovers_;
  blscreentime = false;
  blTime = kBlackFadeSeconds;
  // Refilled again as the eyes open, and blTime now starts the fade.
  Refill();
  if (const Ref<ZRN008> chamber = FindComponent<ZRN008>()) chamber->Blink();
}

Routine Blink::WhiteScreenWait(float timer) {
  blscreentime = true;
  levelIsNew_ = false;
  ++whiteCovers_;
  DrawCovers();
  co_await Seconds(timer);
  --whiteCovers_;
  blscreentime = false;
  whTime = kWhiteFadeSeconds;
  Refill();
}

}  // namespace kessfall
