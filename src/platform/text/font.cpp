/*
 * Reads glyph measures and pictures out of a font through FreeType. Load builds a Face that copies
 * of the Font share, and the measuring calls convert its font units to ems, while Rasterize works
 * in pixels. Calls that go into FreeType after loading hold the Face's mutex, since they change
 * state inside the FreeType face.
 */
#include "platform/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <mutex>

namespace kessfall {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

void Check(FT_Error error, const char* what) {
  if (error) throw std::runtime_error(what);
}

}  // namespace

/// Each face has a library of its own, because FreeType lets only one thread use either at a time.
struct Font::Face {
  explicit Face(std::string file) : bytes(std::move(file)) {
    FT_Library newLibrary = nullptr;
    Check(FT_Init_FreeType(&newLibrary), "FreeType does not start");
    // Handed over before the next check, so that a throw from there on still shuts the library
    // down.
    library.reset(newLibrary);
    Check(FT_New_Memory_Face(newLibrary, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face),
          "it is not a font");
    Check(FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE), "the font has no outlines");
    capHeight = ToEms(face->glyph->metrics.horiBearingY);
  }

  // A font with 2048 units to the em and an H 1434 units high gives a cap height of about 0.7.
  float ToEms(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }

  // FreeType reads from this buffer for as long as the face lives and makes no copy. It must stay
  // declared before the library, so that it is destroyed after it.
  std::string bytes;
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
  FT_Face face = nullptr;  ///< Goes with the library.
  float capHeight = 0;
  std::mutex inUse;
};

Font Font::Load(std::string bytes) {
  Font font;
  font.face_ = std::make_shared<Face>(std::move(bytes));
  return font;
}

// Needs no lock, because the value is set while loading and not written again.
float Font::CapHeight() const { return face_->capHeight; }

float Font::Advance(char32_t code) const {
  const std::scoped_lock lock(face_->inUse);
  FT_Fixed advance = 0;
  FT_Get_Advance(face_->face, FT_Get_Char_Index(face_->face, code), FT_LOAD_NO_SCALE, &advance);
  return face_->ToEms(advance);
}

float Font::Kerning(char32_t left, char32_t right) const {
  FT_Face face = face_->face;
  const std::scoped_lock lock(face_->inUse);
  if (!FT_HAS_KERNING(face)) return 0;
  FT_Vector kerning{};
  FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &kerning);
  return face_->ToEms(kerning.x);
}

// The lock is held to the end because the outline and the bitmap lie in the face's one glyph slot,
// which the next load overwrites.
GlyphImage Font::Rasterize(char32_t code, float size, float shift) const {
  FT_Face face = face_->face;
  const std::scoped_lock lock(face_->inUse);
  // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, where a point
  // is a pixel.
  Check(FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0), "the font cannot be set at that size");
  Check(FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "a glyph of the font is damaged");
  // The shift has to come between loading and rendering, while the glyph is still an outline.
  FT_Outline_Translate(&face->glyph->outline, ToFixed(shift), 0);
  Check(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL), "a glyph of the font cannot be drawn");

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  // FreeType measures bitmap_top upwards from the baseline, hence the minus sign.
  GlyphImage image{{bitmap.width, bitmap.rows}, {face->glyph->bitmap_left, -face->glyph->bitmap_top}};
  for (int y = 0; y < image.size.y && image.size.x > 0; ++y) {
    // Rows lie `pitch` bytes apart, which can be more than the width, so they are copied one by
    // one without the padding.
    const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    image.coverage.insert(image.coverage.end(), row, row + image.size.x);
  }
  return image;
}

}  // namespace kessfall
