/*
 * Adds a job for each entry of the font list, whose key names the font and whose value is a path
 * below the system's font folder. Without a list it does nothing.
 */
#include "bake/fonts/fonts.h"

#include "bake/core/yaml.h"
#include "platform/text/font.h"

namespace kessfall::bake {

void BakeFonts(Bakery& bakery) {
  const std::filesystem::path list = bakery.source / "fonts.yaml";
  if (!std::filesystem::exists(list)) return;

  const std::filesystem::path installed = "/usr/share/fonts/truetype";
  const Data fonts = ReadYaml(list);
  for (const Data& font : fonts.Entries()) {
    const std::filesystem::path file = installed / font.AsText();
    if (!std::filesystem::exists(file)) font.Fail("{} is not installed", file.string());
    const std::string bytes = ReadWholeFile(file);
    // The job holds its own copies of the name and the bytes, so it does not depend on the loop's
    // variables.
    bakery.oven.Add(Font::kKind.PathOf(font.Key()), HashOf(bytes),
                    [name = font.Key(), bytes](Outputs& out) { out.WriteBytes(Font::kKind, name, bytes); });
  }
}

}  // namespace kessfall::bake
