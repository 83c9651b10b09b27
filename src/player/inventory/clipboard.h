// A clipboard's entries are item ids, with "" for a free place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kessfall {

/// 0 for an item that is no clipboard.
size_t ClipboardCapacity(std::string_view id);
bool FitsOnClipboard(std::string_view id);

/// The form in which a clipboard in the world keeps its entries: each followed by a colon.
std::string ClipboardText(const std::vector<std::string>& entries);
std::vector<std::string> ClipboardEntries(std::string_view text, size_t capacity);

}  // namespace kessfall
