#include "persistence/save_files.h"

#include <fmt/format.h>

#include "persistence/save_format.h"
#include "platform/storage/storage.h"

namespace kessfall {

std::string SavePath(std::string_view name) {
  return fmt::format("{}/{}{}", kSaveFolder, name, name.ends_with(kSaveEnding) ? "" : kSaveEnding);
}

bool SaveHeader::IsLoadable() const { return SaveVersion == kSaveVersion; }

std::optional<SaveHeader> ReadSaveHeader(std::string_view name) {
  const std::string bytes = Storage::Read(SavePath(name)).value_or("");
  try {
    SaveHeader header{DecodeSaveVersion(bytes)};
    if (header.IsLoadable()) header.SaveTime = DecodeLevel(bytes).SaveTime.value_or("");
    return header;
  } catch (const nrbf::FormatError&) {
    return std::nullopt;
  }
}

}  // namespace kessfall
