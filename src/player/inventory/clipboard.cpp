/*
 * Says which items a clipboard takes and how many, and converts its entries to and from one line
 * of text.
 */
#include "player/inventory/clipboard.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "player/inventory/item_kinds.h"

namespace kessfall {
namespace {

constexpr std::string_view kFlatItems[] = {"doc*",   "key*",        "1048_*", "zrn860", "badge1",
                                           "badge2", "playingcard", "ticket", "dh"};

}  // namespace

size_t ClipboardCapacity(std::string_view id) { return id == "clipboard" ? 10 : id == "fineclipboard" ? 20 : 0; }

bool FitsOnClipboard(std::string_view id) {
  return std::ranges::any_of(kFlatItems, [&](std::string_view pattern) { return Matches(pattern, id); });
}

// The entries "doc1", "" and "key2" become "doc1::key2:". An id must not contain a colon, which
// would split it on reading.
std::string ClipboardText(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text += entry + ':';
  return text;
}

std::vector<std::string> ClipboardEntries(std::string_view text, size_t capacity) {
  const std::vector<std::string_view> parts = Split(text, ':');
  std::vector<std::string> entries(parts.begin(), parts.end());
  // Fills up with free places, or cuts off whatever exceeds the capacity.
  entries.resize(capacity);
  return entries;
}

}  // namespace kessfall
