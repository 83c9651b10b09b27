#pragma once

#include <filesystem>

#include "bake/core/library.h"
#include "bake/core/oven.h"

namespace kessfall::bake {

/// What a stage of the bake works with.
struct Bakery {
  std::filesystem::path source;  ///< The content/ folder.
  Oven& oven;
  /// Object templates. Stages may add to those written by hand; the last stage checks and writes them all.
  Library templates{"template", "children"};
};

}  // namespace kessfall::bake
