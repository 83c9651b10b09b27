/*
 * Turns names into paths and moves levels between files and memory. Writing and reading a level
 * both run the caller's check and log what went wrong, while ReadSaveHeader stays silent on a file
 * it can't decode.
 */
#include "persistence/save_files.h"

#include <fmt/format.h>

#include "persistence/save_format.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"

namespace kessfall {

// The match is exact: a.sav stays as it is, while a.SAV becomes a.SAV.sav.
std::string WithEnding(std::string_view name, std::string_view ending) {
  return fmt::format("{}{}", name, name.ends_with(ending) ? "" : ending);
}

std::string SavePath(std::string_view name) { return fmt::format("{}/{}", kSaveFolder, WithEnding(name, kSaveEnding)); }

std::string TemplateFileName(std::string_view name) { return WithEnding(SafeFileName(name), kTemplateEnding); }

std::string TemplatePath(std::string_view name) {
  return fmt::format("{}/{}", kTemplateFolder, TemplateFileName(name));
}

bool WriteLevel(const std::string& path, const LevelSaveable& level, LevelCheck check, std::string_view outcome) {
  try {
    // Checking and encoding both finish before storage is asked to write, so a refused level never
    // reaches the file.
    check(level);
    Storage::Write(path, EncodeLevel(level));
  } catch (const std::exception& failure) {
    Log::Error("Could not write {}: {}", path, failure.what());
    return false;
  }
  // Without a slash rfind gives npos, and adding one wraps to 0, so the whole path is logged.
  Log::Info("{} {}.", path.substr(path.rfind('/') + 1), outcome);
  return true;
}

std::optional<LevelSaveable> ReadLevel(const std::string& path, LevelCheck check) {
  if (!Storage::Exists(path)) {
    Log::Info("There is no {}", path);
    return std::nullopt;
  }
  try {
    LevelSaveable level = DecodeLevel(Storage::Read(path).value_or(""));
    check(level);
    return level;
  } catch (const nrbf::FormatError& failure) {
    Log::Error("Could not read {}: {}", path, failure.what());
    return std::nullopt;
  }
}

bool SaveHeader::IsLoadable() const { return SaveVersion == kSaveVersion; }

std::optional<SaveHeader> ReadSaveHeader(std::string_view name) {
  const std::string bytes = Storage::Read(SavePath(name)).value_or("");
  try {
    SaveHeader header{DecodeSaveVersion(bytes)};
    // The whole file is decoded only for the current version; for another the time stays empty and
    // the version is still returned.
    if (header.IsLoadable()) header.SaveTime = DecodeLevel(bytes).SaveTime.value_or("");
    return header;
  } catch (const nrbf::FormatError&) {
    return std::nullopt;
  }
}

}  // namespace kessfall
