#pragma once

#include <string>

#include "drive/driver.h"
#include "platform/render/display.h"

namespace kessfall::drive {

/// Throws if the driver was started without one.
Display& NeedDisplay(Driver& driver);

/// As a PNG file. Throws if that fails.
void SavePicture(const Texture& picture, const std::string& path);

}  // namespace kessfall::drive
