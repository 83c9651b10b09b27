#pragma once

#include <string>
#include <string_view>

#include "persistence/records.h"

namespace kessfall {

inline constexpr int32_t kSaveVersion = 8;

/// The bytes of a save file or a map template.
std::string EncodeLevel(const LevelSaveable& level);

/// Throws `nrbf::FormatError`. Whether the record can make a level is another matter.
LevelSaveable DecodeLevel(std::string_view bytes);

/// Only the version, so that a file whose other members have changed is still known for what it is. Throws likewise.
int32_t DecodeSaveVersion(std::string_view bytes);

}  // namespace kessfall
