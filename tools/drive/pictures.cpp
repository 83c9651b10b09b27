/*
 * Hands out the driver's display and writes textures as PNG files, turning failure into
 * exceptions.
 */
#include "drive/pictures.h"

#include <fstream>

#include "platform/render/png.h"

namespace kessfall::drive {

Display& NeedDisplay(Driver& driver) {
  if (!driver.CurrentDisplay()) throw std::runtime_error("nothing can be drawn without --render");
  return *driver.CurrentDisplay();
}

void SavePicture(const Texture& picture, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  // The flush comes before the test so that late write errors still count.
  if (!(file << EncodePng(picture) << std::flush)) throw std::runtime_error("cannot write " + path);
}

}  // namespace kessfall::drive
