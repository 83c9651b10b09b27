/*
 * Flips the label on and off every 1.5 s, so a full blink takes 3 s and the first change hides it.
 */
#include "shell/blinking_label.h"

#include "platform/scene/scene.h"
#include "platform/ui/label.h"

namespace kessfall {
namespace {

constexpr float kPhaseSeconds = 1.5f;

}  // namespace

KESSFALL_COMPONENT(Timer);

void Timer::Start() { InvokeRepeating(&Timer::RunUpd, kPhaseSeconds, kPhaseSeconds); }

void Timer::RunUpd() {
  stat = !stat;
  GetComponent<Label>()->SetEnabled(stat);
}

}  // namespace kessfall
