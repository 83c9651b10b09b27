#pragma once

#include <string>
#include <string_view>

#include "platform/core/service.h"

namespace kessfall {

/// The game's dealings with the device that it runs on.
class Application : public Service<Application> {
 public:
  /// Without `opensLinks`, as under the driver, a link is only logged.
  explicit Application(bool opensLinks) : opensLinks_(opensLinks) {}

  /// Ends the program after this frame.
  static void Quit() { Live().isQuitting_ = true; }
  static bool IsQuitting() { return Live().isQuitting_; }

  /// The English name of the device's language, like "Spanish" or "ChineseSimplified", or "Unknown".
  static std::string DeviceLanguage();

  /// Hands an https or market link to the system. Any other is refused. False if nothing was opened.
  static bool OpenLink(const std::string& address);

 private:
  bool opensLinks_;
  bool isQuitting_ = false;
};

/// The language of a locale, given as ISO codes ("zh", "TW"), in the words of `DeviceLanguage`.
std::string_view LanguageName(std::string_view language, std::string_view country);

}  // namespace kessfall
