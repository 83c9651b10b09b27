/*
 * Small text helpers. Trimmed and Split hand out views into the caller's characters, which must
 * outlive them; Lowercase and Replaced build new strings.
 */
#include "platform/core/strings.h"

#include <algorithm>

namespace kessfall {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view Trimmed(std::string_view text) {
  // Blank text gives npos, so the minimum removes everything; below, npos + 1 wraps to 0 and the
  // result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // "a,,b" gives "a", "" and "b"; empty text gives one empty piece.
  pieces.push_back(text);
  return pieces;
}

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), ToLower);
  return lower;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, ToLower, ToLower);
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Only what is left of the input is searched, so a `to` that contains `from` is not replaced
  // again.
  for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

}  // namespace kessfall
