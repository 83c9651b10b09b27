#pragma once

#include <cstddef>

namespace kessfall {

/// The memory that the values read from content files take while anything holds them, in bytes: what the allocator
/// gave out while each was read, less what was read inside it. It adds up only where one thread reads at a time, as
/// in the game; the baker's threads blur it.
size_t AssetMemory();

}  // namespace kessfall
