// Where saves are kept, and what the menus need to know of one without loading it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kessfall {

inline constexpr std::string_view kSaveFolder = "saves";
inline constexpr std::string_view kSaveEnding = ".sav";

/// The path, for `Storage`, of the save that has this name, with or without its ending.
std::string SavePath(std::string_view name);

struct SaveHeader {
  int SaveVersion = 0;
  std::string SaveTime;

  bool IsLoadable() const;
};

/// Nothing if the file can't be read as a save.
std::optional<SaveHeader> ReadSaveHeader(std::string_view name);

}  // namespace kessfall
