/*
 * Turns relative paths into full ones below a single absolute folder and does the file work there.
 * Each call that takes a path sends it through PathOf first, so a refused path throws even from
 * calls that otherwise report failure by their result. SafeFileName stands apart: it edits a bare
 * name and touches no disk.
 */
#include "platform/storage/storage.h"

#include <algorithm>

#include "platform/content/asset.h"
#include "platform/os/os.h"

namespace kessfall {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLongestName = 96;

bool ContinuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

Storage::Storage(const fs::path& folder) : folder_(fs::absolute(folder)) {}

fs::path Storage::PathOf(std::string_view path) {
  const fs::path relative(path);
  // A ".." is refused wherever it stands, so "saves/../a.sav" throws although it would end up
  // inside.
  if (relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0) {
    throw std::invalid_argument("\"" + relative.string() + "\" leads outside the data folder");
  }
  return Live().folder_ / relative;
}

bool Storage::Exists(std::string_view path) {
  std::error_code error;
  return fs::exists(PathOf(path), error);
}

std::optional<std::string> Storage::Read(std::string_view path) {
  const fs::path file = PathOf(path);
  try {
    return ReadWholeFile(file);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

void Storage::Write(std::string_view path, std::string_view bytes) {
  const fs::path file = PathOf(path);
  fs::create_directories(file.parent_path());
  os::ReplaceFile(file, bytes);
}

bool Storage::Remove(std::string_view path) {
  std::error_code error;
  fs::remove(PathOf(path), error);
  // Removing a file that was never there sets no error, and so counts as success.
  return !error;
}

bool Storage::CreateFolder(std::string_view path) {
  std::error_code error;
  fs::create_directories(PathOf(path), error);
  return !error;
}

std::vector<std::string> Storage::List(std::string_view folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(PathOf(folder), error)) {
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::string SafeFileName(std::string_view typed) {
  std::string name;
  for (const unsigned char c : typed) {
    // The dot test looks at what has been kept so far: " ..a" becomes "a", while "a.b" keeps its
    // dot.
    const bool isUnfit = c <= ' ' || c == 127 || c == '/' || c == '\\' || (c == '.' && name.empty());
    if (!isUnfit) name += static_cast<char>(c);
  }
  // The bound is in bytes. If a two-byte character fills bytes 95 and 96, a cut at 96 would split
  // it, so the cut moves back to 95 and drops it whole.
  size_t length = std::min(name.size(), kLongestName);
  while (length > 0 && length < name.size() && ContinuesCharacter(name[length])) --length;
  name.resize(length);
  return name;
}

}  // namespace kessfall
