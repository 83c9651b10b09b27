#pragma once

#include <filesystem>

#include "bake/core/oven.h"

namespace kessfall::bake {

/// Turns the text sources in `source` into the files that the game loads. Throws the faults that it finds.
void BakeContent(const std::filesystem::path& source, const OvenOptions& options);

}  // namespace kessfall::bake
