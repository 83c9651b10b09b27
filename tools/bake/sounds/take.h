#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "bake/sounds/signal.h"
#include "platform/content/data.h"

namespace kessfall::bake::sound {

/// One performance of a recipe: the dice that it throws, and what it inherits from the recipe around it.
class Take {
 public:
  explicit Take(uint32_t seed) : state_(seed | 1) {}

  std::optional<float> length;  ///< For a recipe that gives none.
  std::optional<float> note;    ///< The same for the pitch, in hertz.
  bool fillsLoop = false;       ///< The inherited length is that of a whole loop.
  bool stereo = false;

  /// For a part of the recipe. It has dice of its own, so that editing one part leaves the others as they were.
  Take Part();

  /// From -1 to 1.
  float Noise() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<int32_t>(state_)) * 0x1p-31f;
  }
  float Between(float low, float high) { return low + (high - low) * (Noise() + 1) / 2; }
  /// Drifts smoothly between -1 and 1, turning about `rate` times a second.
  Samples Wander(size_t frames, float rate);

  /// A number, a draw written "low~high", or the pitch of a note like "F#2".
  float Number(const Data& data);
  float Number(const Data& data, float fallback) { return data.IsNull() ? fallback : Number(data); }
  /// Fails unless it is above 0.
  float Positive(const Data& data);
  float Positive(const Data& data, float fallback) { return data.IsNull() ? fallback : Positive(data); }

  /// A value for each frame, from one number, a list spread evenly over the frames, or a map from seconds to values.
  Samples Curve(const Data& data, size_t frames) { return Trace(data, frames, false); }
  Samples Curve(const Data& data, size_t frames, float fallback);
  /// A curve of frequencies or speeds, which glides evenly through the octaves.
  Samples Sweep(const Data& data, size_t frames) { return Trace(data, frames, true); }

  /// The recipe's `length`, or else the inherited one.
  float Length(const Data& recipe);
  /// The recipe's `pitch`, or else the inherited note, times its `ratio`, bent by its `vibrato` and `drift`.
  Samples Pitch(const Data& recipe, size_t frames);

 private:
  Samples Trace(const Data& data, size_t frames, bool inOctaves);

  uint32_t state_;
};

/// The pitch in hertz of a name like "A4", "F#2" or "Bb0".
std::optional<float> NotePitch(std::string_view name);

/// An item of a list of settings, of which the first `least` must be given; null for one that is left out.
const Data& Setting(const Data& list, size_t index, size_t least = 1);

}  // namespace kessfall::bake::sound
