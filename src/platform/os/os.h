// Everything that depends on the operating system and that SDL doesn't cover. A port replaces os.cpp.
#pragma once

#include <filesystem>

namespace kessfall::os {

/// The folder that holds the running program, and its content.
std::filesystem::path ProgramFolder();
/// A new, empty folder that only this user can read.
std::filesystem::path MakeTemporaryFolder();
/// Called once at start.
void TuneAllocator();

}  // namespace kessfall::os
