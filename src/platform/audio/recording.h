#pragma once

#include <filesystem>
#include <vector>

namespace kessfall {

/// A stretch of the final mix.
struct Recording {
  static constexpr int kRate = 44100;

  std::vector<float> samples;  ///< Left and right, interleaved.

  /// The root mean square of one channel: 0 is the left.
  float Level(int channel) const;
  float Peak() const;
  /// Throws if it can't be written.
  void WriteWav(const std::filesystem::path& file) const;
};

}  // namespace kessfall
