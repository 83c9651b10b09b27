// Where saves are kept, and what the menus need to know of one without loading it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kessfall {

struct LevelSaveable;

inline constexpr std::string_view kSaveFolder = "saves";
inline constexpr std::string_view kSaveEnding = ".sav";
inline constexpr std::string_view kTemplateFolder = "templates";
inline constexpr std::string_view kTemplateEnding = ".MT";

std::string WithEnding(std::string_view name, std::string_view ending);
/// The path, for `Storage`, of the save that has this name, with or without its ending.
std::string SavePath(std::string_view name);
/// These two are for a map template, and take its name as it was typed.
std::string TemplateFileName(std::string_view name);
std::string TemplatePath(std::string_view name);

/// Throws if the level is unfit; see save_check.h.
using LevelCheck = void (*)(const LevelSaveable&);

/// False, with the reason logged and the old file whole, if the level is unfit or the write failed. Otherwise the log
/// says the file name and `outcome`.
bool WriteLevel(const std::string& path, const LevelSaveable& level, LevelCheck check, std::string_view outcome);
/// Nothing, with the reason logged, if the file is missing, unreadable or unfit.
std::optional<LevelSaveable> ReadLevel(const std::string& path, LevelCheck check);

struct SaveHeader {
  int SaveVersion = 0;
  std::string SaveTime;

  bool IsLoadable() const;
};

/// Nothing if the file can't be read as a save.
std::optional<SaveHeader> ReadSaveHeader(std::string_view name);

}  // namespace kessfall
