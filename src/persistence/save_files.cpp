#include "persistence/save_files.h"

#include <fmt/format.h>

namespace kessfall {

std::string SavePath(std::string_view name) {
  return fmt::format("{}/{}{}", kSaveFolder, name, name.ends_with(kSaveEnding) ? "" : kSaveEnding);
}

// The game writes no saves yet, so no file is one.
std::optional<SaveHeader> ReadSaveHeader(std::string_view) { return std::nullopt; }

}  // namespace kessfall
