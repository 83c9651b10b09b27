/*
 * Measures interleaved stereo samples and writes them out as a 16-bit WAV file.
 */
#include "platform/audio/recording.h"

#include <sndfile.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace kessfall {

float Recording::Level(int channel) const {
  double energy = 0;
  // Each channel has half of the samples, hence the doubling below: two left samples of 0.5 in a
  // list of four give an energy of 0.5 and a level of 0.5.
  for (size_t i = channel; i < samples.size(); i += 2) energy += samples[i] * samples[i];
  return samples.empty() ? 0 : static_cast<float>(std::sqrt(energy * 2 / samples.size()));
}

float Recording::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Recording::WriteWav(const std::filesystem::path& file) const {
  SF_INFO format{.samplerate = kRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> wav(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
  // Without this, samples beyond 1 or -1 would wrap round when turned into 16-bit integers.
  if (wav) sf_command(wav.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
  if (!wav || sf_write_float(wav.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace kessfall
