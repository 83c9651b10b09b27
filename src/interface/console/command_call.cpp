#include "interface/console/command_call.h"

#include <charconv>
#include <cmath>

#include "facility/tags.h"
#include "platform/core/strings.h"
#include "player/health.h"

namespace kessfall {
namespace {

template <class T>
T Parse(std::string_view digits, std::string_view typed, T min, T max) {
  if (digits.starts_with('+')) digits.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
  if (error != std::errc() || end != digits.end() || !std::isfinite(number))
    throw CommandRefusal(fmt::format("'{}' is not a {}number.", typed, std::is_integral_v<T> ? "whole " : ""));
  if (number < min || number > max) throw CommandRefusal(fmt::format("'{}' is not from {} to {}.", typed, min, max));
  return number;
}

}  // namespace

const std::string& CommandCall::Word(size_t index) const {
  if (index >= Count()) throw CommandRefusal("Missing argument.");
  return arguments_[index];
}

float CommandCall::Number(size_t index, float min, float max) const {
  return Parse<float>(Replaced(Word(index), ",", "."), Word(index), min, max);
}

float CommandCall::GroupedNumber(size_t index, float min, float max) const {
  return Parse<float>(Replaced(Word(index), ",", ""), Word(index), min, max);
}

int CommandCall::WholeNumber(size_t index, int min, int max) const {
  return Parse<int>(Word(index), Word(index), min, max);
}

std::optional<bool> CommandCall::OnOrOff() const {
  const std::string word = Count() > 0 ? Lowercase(Word(0)) : "";
  if (word == "1" || word == "true" || word == "on") return true;
  if (word == "0" || word == "false" || word == "off") return false;
  return std::nullopt;
}

bool CommandCall::Switch(std::string_view title, bool current) const {
  const bool on = OnOrOff().value_or(!current);
  Print("{} {}.", title, on ? "ON" : "OFF");
  return on;
}

// The player's own parts are found through its health, so that while a restore has yet to make it again, as with no
// level at all, a command that acts at the player is refused rather than reach for what isn't there.
GameObject& NeedPlayer() {
  Need(Health::instance, "Player");
  return Need(FindWithTag(tags::kPlayer), "Player");
}

}  // namespace kessfall
