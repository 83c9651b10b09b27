/*
 * Answers the game's questions about its device: its language, its time and whether it will open a
 * link. The flag of the live Application splits the paths for the last two: a real device uses the
 * system's clock and hands links to SDL, while any other counts on from a fixed moment and opens
 * nothing. The language doesn't depend on the flag: SDL gives ISO codes, which LanguageName looks
 * up in a table.
 */
#include "platform/os/application.h"

#include <SDL.h>
#include <fmt/chrono.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/core/log.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

/// Noon on 1 January 2020.
constexpr std::time_t kVirtualLaunch = 1577880000;

constexpr std::string_view kUnknownLanguage = "Unknown";

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},    {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},       {"zh", "Chinese"},       {"cs", "Czech"},     {"da", "Danish"},     {"nl", "Dutch"},
    {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},   {"fi", "Finnish"},    {"fr", "French"},
    {"de", "German"},        {"el", "Greek"},         {"he", "Hebrew"},    {"hi", "Hindi"},      {"hu", "Hungarian"},
    {"is", "Icelandic"},     {"id", "Indonesian"},    {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},
    {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"no", "Norwegian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},
    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sl", "Slovenian"}, {"es", "Spanish"},    {"sv", "Swedish"},
    {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
};

// Spaces, control characters and bytes beyond ASCII are refused, so such an address must come
// percent-encoded. The schemes are matched in lower case only.
bool IsSafeLink(std::string_view address) {
  const bool isPrintable = std::ranges::all_of(address, [](unsigned char c) { return c > ' ' && c < 127; });
  return isPrintable && (address.starts_with("https://") || address.starts_with("market://"));
}

}  // namespace

// "zh" with "TW" gives "ChineseTraditional", but "zh" with an empty or other country falls through
// to the table's plain "Chinese".
std::string_view LanguageName(std::string_view language, std::string_view country) {
  if (language == "zh" && (country == "CN" || country == "SG")) return "ChineseSimplified";
  if (language == "zh" && (country == "TW" || country == "HK")) return "ChineseTraditional";
  for (const auto& [code, name] : kLanguages) {
    if (code == language) return name;
  }
  return kUnknownLanguage;
}

std::string Application::DeviceLanguage() {
  // SDL ends the list with an entry whose language is null, so checking the first entry also
  // covers an empty list.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
  if (!preferred || !preferred->language) return std::string(kUnknownLanguage);
  return std::string(LanguageName(preferred->language, preferred->country ? preferred->country : ""));
}

std::tm Application::LocalTime() {
  if (Live().isRealDevice_) return fmt::localtime(std::time(nullptr));
  // Read as UTC, so the machine's time zone doesn't show: 90.7 seconds into a run it is 12:01:30.
  return fmt::gmtime(kVirtualLaunch + static_cast<std::time_t>(Time::RealNow()));
}

bool Application::OpenLink(const std::string& address) {
  if (!IsSafeLink(address)) {
    Log::Error("Refused to open \"{}\": it is neither an https nor a market link", address);
    return false;
  }
  Log::Info("Opening {}", address);
  if (!Live().isRealDevice_) return false;
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  Log::Info("Could not open it: {}", SDL_GetError());
  return false;
}

}  // namespace kessfall
