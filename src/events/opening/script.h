// What the scenes of the opening are written with.
#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/time/routine.h"

namespace kessfall {

/// A clip of the opening, by its path below their common folder.
Asset<AudioClip> IntroClip(std::string_view path);
/// The same for a pattern's variant, drawn from 1 to `count`.
Asset<AudioClip> AnyIntroClip(std::string_view pattern, int count);

/// Runs a behaviour's timer down to `mark`.
Routine CountDown(float& timer, float mark = 0);

}  // namespace kessfall
