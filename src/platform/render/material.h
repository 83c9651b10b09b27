#pragma once

#include <array>
#include <string>

#include "platform/content/content.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace kessfall {

enum class Blend { kOpaque, kCutout, kAlpha, kAdditive };

constexpr auto EnumNames(Blend) { return std::array{"opaque", "cutout", "alpha", "additive"}; }

/// How a surface looks. Its colour is texture x color x vertex colour.
struct Material {
  static constexpr AssetKind kKind{"material", "materials", ".material"};

  Asset<Texture> texture;  ///< None is white.
  Color color = kWhite;
  Blend blend = Blend::kOpaque;
  float glow = 0;   ///< How brightly it shows its own colour, whatever the light: 1 for a screen, more for a lamp.
  float gloss = 0;  ///< From 0, matt, to 1, wet or polished.
  bool twoSided = false;
  bool fogged = true;
  Vec2 tileSize{2};  ///< The units that one repeat of the texture covers, where the baker lays it out.

  void Describe(Fields& fields) {
    fields.Optional("texture", texture);
    fields.Optional("color", color);
    fields.Optional("blend", blend);
    fields.Optional("glow", glow);
    fields.Optional("gloss", gloss);
    fields.Optional("twoSided", twoSided);
    fields.Optional("fogged", fogged);
    fields.Optional("tileSize", tileSize);
  }

  /// A baked material is its fields as `Data`.
  static Material Load(const std::string& bytes) { return Decode<Material>(FromBytes<Data>(bytes)); }
};

}  // namespace kessfall
