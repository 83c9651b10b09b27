#include "shell/texts/cwm_text.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <array>

#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/os/application.h"
#include "platform/text/utf8.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

/// One of them comes twice as often as the rest.
constexpr std::array kLines = {"radio", "burn",  "control", "noise", "trust",   "gentleman", "gaps",
                               "halvo", "halvo", "marks",   "crew",  "mistake", "alloy"};

constexpr int kFirstStrayCode = 130;
constexpr int kLastStrayCode = 250;

/// `names` is the key of a list that commas divide. A list that is too short has nothing there.
std::string NameAt(std::string_view names, int index) {
  const std::string list = Localized(names);
  const auto pieces = Split(list, ',');
  return index < std::ssize(pieces) ? std::string(Trimmed(pieces[index])) : "";
}

/// Fills today's date into the text that has this key. A text whose braces don't make a date is shown as it stands.
std::string Dated(std::string_view key) {
  const std::tm today = Application::LocalTime();
  std::string pattern = Localized(key);
  try {
    return fmt::format(fmt::runtime(pattern), fmt::arg("date", today), fmt::arg("day", today.tm_mday),
                       fmt::arg("weekday", NameAt("mm.cwm.weekdays", today.tm_wday)),
                       fmt::arg("month", NameAt("mm.cwm.months", today.tm_mon)));
  } catch (const fmt::format_error&) {
    return pattern;
  }
}

}  // namespace

std::string DrawCwmLine() {
  RandomStream& random = Random::Cosmetic();
  if (random.Range(1, 6) == 1) return Dated(random.Range(1, 3) == 1 ? "mm.cwm.longDate" : "mm.cwm.shortDate");
  return Localized(fmt::format("mm.cwm.{}", random.Pick(kLines)));
}

std::string Glitched(std::string_view line) {
  RandomStream& random = Random::Cosmetic();
  std::u32string letters = FromUtf8(line);
  // The first and the last are never the victim.
  if (letters.size() < 3) return std::string(line);
  const char32_t victim = letters.at(random.Range(1, static_cast<int>(letters.size()) - 1));
  std::ranges::replace(letters, victim, static_cast<char32_t>(random.Range(kFirstStrayCode, kLastStrayCode + 1)));
  return ToUtf8(letters);
}

}  // namespace kessfall
