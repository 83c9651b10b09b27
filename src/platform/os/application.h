#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "platform/core/service.h"

namespace kessfall {

/// The game's dealings with the device that it runs on.
class Application : public Service<Application> {
 public:
  /// On a device that isn't real, like the driver's, a link is only logged and every run begins on the same day.
  explicit Application(bool isRealDevice) : isRealDevice_(isRealDevice) {}

  /// Ends the program after this frame.
  static void Quit() { Live().isQuitting_ = true; }
  static bool IsQuitting() { return Live().isQuitting_; }

  /// The English name of the device's language, like "Spanish" or "ChineseSimplified", or "Unknown".
  static std::string DeviceLanguage();

  /// The date and the time of day.
  static std::tm LocalTime();

  /// Hands an https or market link to the system. Any other is refused. False if nothing was opened.
  static bool OpenLink(const std::string& address);

 private:
  bool isRealDevice_;
  bool isQuitting_ = false;
};

/// The language of a locale, given as ISO codes ("zh", "TW"), in the words of `DeviceLanguage`.
std::string_view LanguageName(std::string_view language, std::string_view country);

}  // namespace kessfall
