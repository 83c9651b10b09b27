#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/asset.h"

namespace kessfall {

/// The texts of one language, named by its English name. Each line of the body is "key = text".
struct LanguageTable {
  static constexpr AssetKind kKind{"language", "languages", ".txt"};
  static constexpr std::string_view kFallback = "English";

  std::string body;

  static LanguageTable Load(std::string bytes) { return {std::move(bytes)}; }
};

struct LanguageEntry {
  std::string key;
  std::string text;
  int line = 0;
};

/// The entries in order, duplicates included. A line with no "=" is none, and a text ends at a second "=".
std::vector<LanguageEntry> ParseLanguageTable(std::string_view body);

}  // namespace kessfall
