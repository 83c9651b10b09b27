#pragma once

#include "platform/time/time.h"

namespace kessfall {

/// The clock of a scene that plays out by marks:
///
///   timeline_.Advance();
///   for (const Beat& beat : kBeats) {
///     if (timeline_.Reaches(beat.second)) Play(beat);
///   }
struct Timeline {
  float seconds = 0;

  void Advance() { seconds += Time::Delta(); }

  /// True once, during the second that follows `mark`. The clock then skips the rest of that second.
  bool Reaches(float mark) {
    if (seconds < mark || seconds >= mark + 1) return false;
    seconds = mark + 1;
    return true;
  }
};

}  // namespace kessfall
