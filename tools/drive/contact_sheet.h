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

/// As many sheets as the pictures need: STEM01.png, STEM02.png and so on.
void SaveContactSheets(std::span<const LabelledPicture> pictures, int columns, int rows, const std::string& stem);

}  // namespace kessfall::drive
