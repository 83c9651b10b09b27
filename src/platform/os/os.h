// Everything that depends on the operating system and that SDL doesn't cover. A port replaces os.cpp.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace kessfall::os {

/// The folder that holds the running program, and its content.
std::filesystem::path ProgramFolder();
/// Where this user's settings and saves belong. Throws if the environment doesn't say.
std::filesystem::path DefaultDataFolder();
/// A new, empty folder that only this user can read.
std::filesystem::path MakeTemporaryFolder();

/// Whatever happens, even a power cut, `file` then holds either all of `bytes` or all that it held before. Throws if
/// the write failed.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Asks the system to hide its own bars, with the flags of Android's system-UI visibility.
void SetSystemUiVisibility(int flags);

/// Called once at start.
void TuneAllocator();

/// The memory that the process holds now, in bytes; 0 where the system doesn't say.
size_t ResidentBytes();
/// The memory that the program has allocated and not yet freed, in bytes. Unlike what the process holds, it falls
/// again when memory is freed, though the allocator keeps the pages.
size_t HeapBytes();

}  // namespace kessfall::os
