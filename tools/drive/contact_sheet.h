#pragma once

#include <span>
#include <string>

#include "platform/render/texture.h"

namespace kessfall::drive {

struct LabelledPicture {
  std::string label;
  Texture picture;
};

/// Pictures of one size in rows, each with its label in a corner.
Texture ContactSheet(std::span<const LabelledPicture> pictures, int columns);

}  // namespace kessfall::drive
