/*
 * Filters light within each patch. Unknown texels have a w of 0 and so add nothing, which lets one
 * filter both smooth the known and fill the unknown.
 */
#include "bake/rooms/light_layer.h"

namespace kessfall::bake::rooms {

void LightLayer::KeepWhereKnown(const LightLayer& other) {
  for (size_t i = 0; i < texels_.size(); ++i) texels_[i] *= other.texels_[i].w;
}

void LightLayer::Smooth(float sideWeight) { Filter(sideWeight, true); }

void LightLayer::Spread() {
  constexpr int kTexels = 4;
  // Each pass fills only texels that touch a known one, so light creeps one texel further each
  // time.
  for (int i = 0; i < kTexels; ++i) Filter(0.5f, false);
}

std::vector<Vec4> LightLayer::Sums(const Patch& patch, float sideWeight) const {
  const int width = patch.size.x;
  std::vector<Vec4> sums(static_cast<size_t>(width) * patch.size.y);
  for (int y = 0; y < patch.size.y; ++y) {
    const Vec4* row = &texels_[atlas_.IndexOf(patch.corner + glm::ivec2(0, y))];
    for (int x = 0; x < width; ++x) {
      Vec4 across = row[x];
      if (x > 0) across += row[x - 1] * sideWeight;
      if (x + 1 < width) across += row[x + 1] * sideWeight;
      Vec4* sum = &sums[y * width + x];
      *sum += across;
      // Both steps are weighted, so a diagonal neighbour counts 0.16 for a weight of 0.4.
      if (y > 0) sum[-width] += across * sideWeight;
      if (y + 1 < patch.size.y) sum[width] += across * sideWeight;
    }
  }
  return sums;
}

void LightLayer::Filter(float sideWeight, bool known) {
  for (const Patch& patch : atlas_.Patches()) {
    int place = 0;
    for (const Vec4& sum : Sums(patch, sideWeight)) {
      Vec4& texel = texels_[atlas_.IndexOf(patch.corner + glm::ivec2(place % patch.size.x, place / patch.size.x))];
      // Dividing by the weight found brings w back to 1, so a filled texel counts as known in the
      // next pass.
      if (sum.w > 0 && (texel.w > 0) == known) texel = sum / sum.w;
      ++place;
    }
  }
}

}  // namespace kessfall::bake::rooms
