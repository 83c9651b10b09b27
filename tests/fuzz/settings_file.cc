// The stored settings, as the game reads them at launch: whatever the file holds, each setting reads within its range,
// each on-screen button keeps a usable size, and what is written back reads back the same.
#include <cstdlib>
#include <fstream>

#include "platform/engine.h"
#include "platform/os/os.h"
#include "platform/os/temporary_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage.h"
#include "shell/settings/button_layout.h"
#include "shell/settings/stored_settings.h"

namespace kessfall {
namespace {

constexpr settings::Real kReals[] = {settings::kGamma,       settings::kQuality,     settings::kResolution,
                                     settings::kMusicVolume, settings::kSoundVolume, settings::kFrameLimit,
                                     settings::kSensitivity};
constexpr const char* kButtons[] = {"BlinkButton", "SprintButton", "CrouchButton", "PauseButton"};
const ButtonLayout kDesigned{{-120, 130}, {1, 1}};

/// Reads the file as the game does, and writes it out again.
std::string ReadAndRewrite() {
  Preferences store;
  for (const settings::Real& real : kReals) {
    const float value = settings::GetFloat(real);
    if (!(value >= real.min && value <= real.max)) std::abort();
  }
  for (const char* button : kButtons) {
    const ButtonLayout layout = ButtonLayout::Load(button, kDesigned);
    if (!std::isfinite(layout.position.x) || !std::isfinite(layout.position.y)) std::abort();
    if (!(layout.scale.x >= ButtonLayout::kSmallest && layout.scale.x <= ButtonLayout::kLargest)) std::abort();
    if (!(layout.scale.y >= ButtonLayout::kSmallest && layout.scale.y <= ButtonLayout::kLargest)) std::abort();
  }
  // A change, so that the store writes the whole file.
  Preferences::SetInt("fuzz", 1);
  Preferences::DeleteKey("fuzz");
  if (!Preferences::Save()) std::abort();
  return Storage::Read(Preferences::kFile).value();
}

}  // namespace
}  // namespace kessfall

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kessfall;
  static TemporaryFolder folder;
  static Engine engine({.contentFolder = os::ProgramFolder() / "content", .dataFolder = folder.Path()});
  std::ofstream(Storage::PathOf(Preferences::kFile), std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  const std::string first = ReadAndRewrite();
  if (ReadAndRewrite() != first) std::abort();
  return 0;
}
