#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace kessfall::bake::sound {

inline constexpr int kRate = 32000;

using Samples = std::vector<float>;
/// One channel, or a left and a right one of the same length.
using Sound = std::vector<Samples>;

inline size_t Frames(double seconds) { return seconds > 0 ? static_cast<size_t>(std::llround(seconds * kRate)) : 0; }
inline float Seconds(size_t frames) { return static_cast<float>(frames) / kRate; }
inline float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }
inline float FromSemitones(float semitones) { return std::exp2(semitones / 12); }
/// What to multiply by, every frame, to fall by 60 dB in `seconds`.
inline double DecayPerFrame(double seconds) { return std::pow(0.001, 1 / (seconds * kRate)); }

float Peak(const Samples& samples);
float Energy(const Samples& samples);
/// The root mean square of the loudest stretch of `seconds`, weighted roughly as the ear does.
float Loudness(const Sound& sound, float seconds);

void Scale(Samples& samples, float gain);
/// Adds `source` from frame `start` on; `target` grows to hold it.
void Add(Samples& target, const Samples& source, size_t start, float gain);
/// The same for sounds. `pan` runs from -1, the left, to 1; any but 0 makes `target` stereo.
void Add(Sound& target, const Sound& source, size_t start, float gain, float pan = 0);
/// Blends in `wet`, brought to the same energy, so that `share` (0 to 1) means the same for any effect.
void Blend(Samples& dry, const Samples& wet, float share);
void FadeEnds(Samples& samples, size_t in, size_t out);
/// The number of frames up to the last that exceeds `floor` times the peak.
size_t AudibleLength(const Samples& samples, float floor);
/// The frame at which a listener would say that the sound is over, though its tail may ring on.
size_t Ending(const Sound& sound);

/// The signal between its samples; silence outside them.
float Interpolate(const Samples& samples, double position);
/// Played `speed` times as fast, and so that much higher.
Samples Resampled(const Samples& samples, double speed);

}  // namespace kessfall::bake::sound
