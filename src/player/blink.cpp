#include "player/blink.h"

#include "platform/time/time.h"

namespace kessfall {
namespace {

constexpr float kBlackFadeSeconds = 0.1f;

}  // namespace

KESSFALL_COMPONENT(Blink);

void Blink::Describe(Fields& fields) {
  fields.Required("blackScreen", blackScreen);
  fields.State("blscreentime", blscreentime);
  fields.State("blTime", blTime);
}

void Blink::EnableBlackScreenForTime(float time) {
  blscreentime = true;
  StartRoutine(BlackScreenWait(time));
}

Routine Blink::BlackScreenWait(float timer) {
  // The fade of an earlier cover must not lift this one.
  blTime = 0;
  blackScreen->color = kBlack;
  blackScreen->SetEnabled(true);
  co_await Seconds(timer);
  blscreentime = false;
  blTime = kBlackFadeSeconds;
}

void Blink::Update() {
  if (blTime <= 0) return;
  blTime -= Time::Delta();
  blackScreen->color = kBlack.WithAlpha(Clamp01(blTime / kBlackFadeSeconds));
}

}  // namespace kessfall
