/*
 * Lays pictures out in a grid, with a label drawn over each one's corner, and splits long runs
 * into numbered pages. A page copies each picture before writing its label, so that the ink lands
 * on top. The first picture sets the cell for the whole page, so a page needs at least one picture
 * and none larger than the first.
 */
#include "drive/contact_sheet.h"

#include <algorithm>

#include "drive/pictures.h"
#include "platform/content/content.h"
#include "platform/text/text_layout.h"

namespace kessfall::drive {
namespace {

constexpr int kGap = 4;
constexpr float kLabelSize = 15;
const Pixel kPaper(40, 40, 40, 255);
const Pixel kInk(255, 200, 90, 255);

void WriteLabel(Texture& sheet, const std::string& label, const glm::ivec2& corner) {
  const Asset<Font> font = Content::Get<Font>("condensed_bold");
  for (const PlacedGlyph& glyph : LayOutText(*font, label, {.size = kLabelSize}).glyphs) {
    const GlyphImage image = font->Rasterize(glyph.code, kLabelSize);
    const glm::ivec2 start = corner + kGap + glm::ivec2(glyph.pen) + image.offset;
    // A long label is cut off at the sheet's right and lower edges instead of running past the
    // pixels.
    for (int y = 0; y < std::min(image.size.y, sheet.height - start.y); ++y) {
      for (int x = 0; x < std::min(image.size.x, sheet.width - start.x); ++x) {
        Pixel& pixel = sheet.At(start.x + x, start.y + y);
        pixel = Lerp(Vec4(pixel), Vec4(kInk), image.At(x, y) / 255.0f);
      }
    }
  }
}

}  // namespace

Texture ContactSheet(std::span<const LabelledPicture> pictures, int columns) {
  const int count = static_cast<int>(pictures.size());
  const glm::ivec2 cell = glm::ivec2(pictures.front().picture.width, pictures.front().picture.height) + kGap;
  // The row count rounds up: 14 pictures in 6 columns take (14 + 5) / 6 = 3 rows. The extra gap
  // closes the right and lower edges.
  const glm::ivec2 size = cell * glm::ivec2(std::min(columns, count), (count + columns - 1) / columns) + kGap;
  Texture sheet{.width = size.x, .height = size.y, .pixels = std::vector(static_cast<size_t>(size.x) * size.y, kPaper)};
  for (int i = 0; i < count; ++i) {
    const auto& [label, picture] = pictures[i];
    const glm::ivec2 corner = cell * glm::ivec2(i % columns, i / columns) + kGap;
    for (int y = 0; y < picture.height; ++y)
      std::copy_n(&picture.At(0, y), picture.width, &sheet.At(corner.x, corner.y + y));
    WriteLabel(sheet, label, corner);
  }
  return sheet;
}

void SaveContactSheets(std::span<const LabelledPicture> pictures, int columns, int rows, const std::string& stem) {
  const size_t perSheet = static_cast<size_t>(columns) * rows;
  // With 4 columns and 2 rows, 20 pictures give pages of 8, 8 and 4, numbered 01 to 03. No
  // pictures give no file.
  for (size_t i = 0; i < pictures.size(); i += perSheet) {
    const auto page = pictures.subspan(i, std::min(perSheet, pictures.size() - i));
    SavePicture(ContactSheet(page, columns), fmt::format("{}{:02}.png", stem, i / perSheet + 1));
  }
}

}  // namespace kessfall::drive
