#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"

namespace kessfall {

/// The files in the persistent data folder. Paths are relative to it, like "saves/first.sav"; one that would lead
/// outside it throws.
class Storage : public Service<Storage> {
 public:
  explicit Storage(const std::filesystem::path& folder);

  /// The full path.
  static std::filesystem::path PathOf(std::string_view path);
  static bool Exists(std::string_view path);
  /// Nothing if there is no such file or it cannot be read.
  static std::optional<std::string> Read(std::string_view path);
  /// Creates the folders on the way. The old file stays whole until the new one is. Throws if the write failed.
  static void Write(std::string_view path, std::string_view bytes);
  /// False if the file is still there.
  static bool Remove(std::string_view path);
  /// False if the folder isn't there afterwards.
  static bool CreateFolder(std::string_view path);
  /// The names of the files in a folder, sorted; none if there is no such folder.
  static std::vector<std::string> List(std::string_view folder);

 private:
  std::filesystem::path folder_;
};

/// What is left of a name that the player typed, once it is fit to be a file's: no spaces, path separators, control
/// characters or leading dots, and a bounded length. It may be empty.
std::string SafeFileName(std::string_view typed);

}  // namespace kessfall
