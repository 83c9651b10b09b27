/*
 * Makes clouds and cell patterns that tile with the picture. Both divide the picture into a whole
 * number of cells and draw the chances of each from the seed and the cell's wrapped index, so
 * opposite edges agree. Clouds::Fill sums octaves of gradient noise into one plane and then brings
 * the sum to a fixed contrast; CellsSource works out each pixel by itself from the points in the
 * cells around it. Positions are counted from the picture's corner, not from the layer's origin.
 */
#include "bake/textures/noise.h"

#include "bake/textures/source.h"
#include "platform/content/codecs.h"

namespace kessfall::bake {
namespace {

// Sets the spread of the finished clouds, whatever the number of octaves and their gain.
constexpr float kContrast = 0.72f;

// Runs from 0 to 1 and is level at both ends, so there is no crease where cells meet: 0.25 gives
// 0.15625.
float Ease(float t) { return t * t * (3 - 2 * t); }

Vec2 CellChances(uint32_t seed, glm::ivec2 cell, glm::ivec2 cells) {
  // With 4 by 3 cells, cell (-1, 2) wraps to (3, 2) and gets index 3 + 2 * 4 = 11.
  return Chances(Scramble(seed, Wrapped(cell.x, cells.x) + Wrapped(cell.y, cells.y) * cells.x));
}

/// One number gives square cells.
Vec2 ReadCells(const Data& cells) { return cells.IsList() ? Decode<Vec2>(cells) : Vec2(cells.AsFloat(), 0); }

/// Adds gradient noise. All that depends on x alone is worked out once for each row of cells.
void AddOctave(Plane& plane, const Placement& placement, glm::ivec2 cells, float strength) {
  const PixelArea& area = plane.Area();
  const Vec2 cellsPerPixel = Vec2(cells) / Vec2(placement.pictureSize);
  // Gradient noise is 0 at the cells' corners, so no two octaves may share them.
  const Vec2 offset = Chances(Scramble(placement.seed, -1));
  // For a line of cell corners: x is the noise on that line and y is how much it changes per cell
  // going down. Neither depends on the pixel's row, so both can be kept.
  const auto valueAndSlope = [&](int x, int row) {
    const float u = (static_cast<float>(x) + 0.5f) * cellsPerPixel.x + offset.x;
    const int column = static_cast<int>(std::floor(u));
    const float part = u - static_cast<float>(column);
    const Vec2 left = CellChances(placement.seed, {column, row}, cells) * 2.0f - 1.0f;
    const Vec2 right = CellChances(placement.seed, {column + 1, row}, cells) * 2.0f - 1.0f;
    return glm::mix(Vec2(left.x * part, left.y), Vec2(right.x * (part - 1), right.y), Ease(part));
  };

  std::vector<Vec2> above(area.Size().x);
  std::vector<Vec2> below(area.Size().x);
  std::optional<int> currentRow;
  for (int y = area.min.y; y < area.max.y; ++y) {
    const float v = (static_cast<float>(y) + 0.5f) * cellsPerPixel.y + offset.y;
    const int row = static_cast<int>(std::floor(v));
    const float part = v - static_cast<float>(row);
    const float blend = Ease(part);
    for (int x = area.min.x, i = 0; x < area.max.x; ++x, ++i) {
      // `currentRow` is empty at first, so the first row works out both lines.
      if (row != currentRow) {
        // One row further down, the old lower line is the new upper one. It must be taken before
        // the next statement overwrites it.
        above[i] = row - 1 == currentRow ? below[i] : valueAndSlope(x, row);
        below[i] = valueAndSlope(x, row + 1);
      }
      // The lower corners lie ahead of the pixel, so their slope counts backwards, by `part - 1`.
      plane.At(x, y) +=
          strength * glm::mix(above[i].x + above[i].y * part, below[i].x + below[i].y * (part - 1), blend);
    }
    // Set only after the whole row of pixels, since each of them checks it.
    currentRow = row;
  }
}

enum class CellView { kDistance, kEdge, kShade };

constexpr auto EnumNames(CellView) { return std::array{"distance", "edge", "shade"}; }

float CellValue(Vec2 point, glm::ivec2 cells, uint32_t seed, CellView view) {
  const glm::ivec2 home = glm::floor(point);
  float nearest = kInfinity;
  float second = kInfinity;
  glm::ivec2 owner = home;
  for (int i = 0; i < 9; ++i) {
    // The nine cells around the point, itself included; `home` is in the middle, at i = 4.
    const glm::ivec2 cell = home + glm::ivec2(i % 3 - 1, i / 3 - 1);
    const Vec2 way = Vec2(cell) + CellChances(seed, cell, cells) - point;
    const float squared = glm::dot(way, way);
    // Must come before `nearest` changes. With 4 and 9 so far, a new 1 pushes the 4 into second
    // place, and a new 5 becomes second itself.
    second = std::min(second, std::max(nearest, squared));
    if (squared < nearest) owner = cell;
    nearest = std::min(nearest, squared);
  }
  // Another seed, so that a cell's shade has nothing to do with where its point lies.
  if (view == CellView::kShade) return CellChances(Scramble(seed, -1), owner, cells).x;
  // Distances are in cells. The edge view is 0 where two points are equally far, on the border
  // between their cells.
  return Clamp01(view == CellView::kEdge ? std::sqrt(second) - std::sqrt(nearest) : std::sqrt(nearest));
}

}  // namespace

Plane Clouds::Fill(const PixelArea& area, const Placement& placement) const {
  Plane plane(area);
  glm::ivec2 count = placement.WholeCells(cells);
  float strength = 1;
  float power = 0;
  for (int octave = 0; octave < octaves; ++octave) {
    AddOctave(plane, placement.Reseeded(octave), count, strength);
    power += strength * strength;
    strength *= gain;
    // No cell gets smaller than a pixel: from 4 cells on 16 pixels the octaves have 4, 8, 16, 16
    // and 16.
    count = glm::min(count * 2, placement.pictureSize);
  }
  // Independent octaves add up by their squares. Two with a gain of 0.5 have a power of 1.25,
  // which gives a scale of about 0.64.
  const float scale = kContrast / std::sqrt(power);
  plane.Change([&](int, int, float value) { return Clamp01(0.5f + value * scale); });
  return plane;
}

LayerSource NoiseSource(const Data& layer, const Placement& placement) {
  Clouds clouds{ReadCells(layer["noise"])};
  clouds.octaves = DecodeOr(layer, "octaves", clouds.octaves);
  clouds.gain = DecodeOr(layer, "gain", clouds.gain);
  // Without an octave, `power` would stay 0 and Fill would divide by it.
  if (clouds.octaves < 1) layer["octaves"].Fail("a noise needs at least one octave");
  return {[=](const PixelArea& area) { return clouds.Fill(area, placement); }};
}

LayerSource CellsSource(const Data& layer, const Placement& placement) {
  const glm::ivec2 cells = placement.WholeCells(ReadCells(layer["cells"]));
  const Vec2 cellsPerPixel = Vec2(cells) / Vec2(placement.pictureSize);
  const CellView view = DecodeOr(layer, "show", CellView::kDistance);
  return EndlessSource([=](Vec2 pixel) { return CellValue(pixel * cellsPerPixel, cells, placement.seed, view); });
}

}  // namespace kessfall::bake
