/*
 * Finds the opening's clips and runs its timers.
 */
#include "events/opening/script.h"

#include <fmt/format.h>

#include "platform/core/random.h"
#include "platform/time/time.h"
#include "shell/sound/sound_container.h"

namespace kessfall {

Asset<AudioClip> IntroClip(std::string_view path) {
  return SoundContainer::GetClip(fmt::format("SFX/Room/Intro/{}.ogg", path));
}

Asset<AudioClip> AnyIntroClip(std::string_view pattern, int count) {
  return IntroClip(fmt::format(fmt::runtime(pattern), Random::Range(1, count + 1)));
}

Routine CountDown(float& timer, float mark) {
  // The overshoot of the last frame stays in `timer` and shortens the next wait, so successive
  // marks don't drift.
  while (timer > mark) {
    co_await NextFrame();
    timer -= Time::Delta();
  }
}

}  // namespace kessfall
