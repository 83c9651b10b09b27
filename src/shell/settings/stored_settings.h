// The settings as they are stored. Reading a missing one stores its default.
#pragma once

#include <string_view>

namespace kessfall::settings {

/// A stored real. Outside its range it reads as the default, and stays stored as it is.
struct Real {
  std::string_view key;
  float min;
  float max;
  float fallback;
};

inline constexpr Real kGamma{"screenGamma", 0.5f, 4, 1};
inline constexpr Real kQuality{"textureQuality", 0, 1, 0.5f};
inline constexpr Real kResolution{"screenResolution", 0.25f, 1, 1};
inline constexpr Real kMusicVolume{"musicVolume", 0, 1, 1};
inline constexpr Real kSoundVolume{"soundVolume", 0, 1, 1};
inline constexpr Real kFrameLimit{"fpsLimit", 1, 3, 1};
inline constexpr Real kSensitivity{"touchSensitivity", 0, 10, 2};

float GetFloat(const Real& setting);
/// Every switch is on by default, and is stored as 1 when on.
bool GetBool(std::string_view key);

}  // namespace kessfall::settings
