/*
 * Cuts a language table into entries line by line: "hi = Hello = there" gives the key "hi" and the
 * text "Hello".
 */
#include "shell/texts/language_table.h"

#include "platform/core/strings.h"

namespace kessfall {

std::vector<LanguageEntry> ParseLanguageTable(std::string_view body) {
  std::vector<LanguageEntry> entries;
  int number = 0;
  for (const std::string_view line : Split(body, '\n')) {
    // Counted before the line is judged, so blank lines count too and the number is that of the
    // line in the body, from 1.
    ++number;
    const auto pieces = Split(line, '=');
    if (pieces.size() > 1)
      entries.push_back({std::string(Trimmed(pieces[0])), std::string(Trimmed(pieces[1])), number});
  }
  return entries;
}

}  // namespace kessfall
