// The families of items that more than one rule is about, told by their ids.
#pragma once

#include <string_view>

namespace kessfall {

inline constexpr std::string_view kHazmatSuit = "hazmat";

/// A pattern is an id, or the beginning of one followed by "*", or "*" and the end of one.
constexpr bool Matches(std::string_view pattern, std::string_view id) {
  if (pattern.ends_with('*')) return id.starts_with(pattern.substr(0, pattern.size() - 1));
  return pattern.starts_with('*') ? id.ends_with(pattern.substr(1)) : id == pattern;
}

/// The first row of `table` whose `id` is a pattern for this one; null if there is none.
template <class Row, size_t N>
const Row* RowFor(const Row (&table)[N], std::string_view id) {
  for (const Row& row : table) {
    if (Matches(row.id, id)) return &row;
  }
  return nullptr;
}

constexpr bool IsVest(std::string_view id) { return id.ends_with("vest"); }

/// What the player says, in any language, on recognising something of their own; empty for other items.
constexpr std::string_view Recollection(std::string_view id) {
  if (id == "oldkey") return "\"Isn't this the key to that old shack? The one where I... No, it can't be.\"";
  if (id == "oldbadge") return "\"Huh? This guy looks just like me!\"";
  if (id == "ticket") return "\"Hey, I remember this movie!\"";
  return id == "dh" ? "\"Why does this seem so familiar?\"" : "";
}

}  // namespace kessfall
