/*
 * Turns a key press into a numbered PNG on disk. `Update` polls the key, and `Capture` takes the
 * picture, builds its path from the publisher's folder and the component's fields, writes it, and
 * then advances a counter kept in the preferences.
 */
#include "interface/screenshots.h"

#include "interface/publisher.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage.h"

namespace kessfall {
namespace {

constexpr std::string_view kCounter = "ScreenShot";

}  // namespace

KESSFALL_COMPONENT(ScreenCapture);

void ScreenCapture::Describe(Fields& fields) {
  fields.Optional("fileName", fileName);
  fields.Optional("fileType", fileType);
}

void ScreenCapture::Update() {
  if (Input::KeyDown(Key::kL)) Capture();
}

void ScreenCapture::Capture() const {
  const std::string picture = Screen::CapturePng();
  if (picture.empty()) return;

  const int number = Preferences::GetInt(kCounter);
  std::filesystem::path file = Publisher::Current().screenshotFolder;
  // With number 7 and a screen 1920 wide, the default fields give "ScreenShot_7_1920.png".
  file /= fmt::format("{}{}_{}{}", fileName, number, Screen::Size().x, fileType);
  // An absolute folder is used as it is; a relative one lands under the storage's own.
  if (file.is_relative()) file = Storage::PathOf(file.string());

  // A full or read-only disk costs the picture, and the next one takes its number.
  try {
    std::filesystem::create_directories(file.parent_path());
    os::ReplaceFile(file, picture);
  } catch (const std::exception& failure) {
    return Log::Error("The screenshot was not written: {}", failure.what());
  }
  Preferences::SetInt(kCounter, number + 1);
  Log::Info("Wrote {}", file.string());
}

}  // namespace kessfall
