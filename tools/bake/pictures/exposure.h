#pragma once

#include <optional>
#include <vector>

#include "bake/pictures/lens.h"
#include "bake/pictures/subject.h"

namespace kessfall::bake::pictures {

/// A light from far away.
struct Sun {
  Quat turn;  ///< Turns +z the way it shines.
  Color color = kWhite;
  float intensity = 1;
  float softness = 0.15f;  ///< Its radius over its distance.

  void Describe(Fields& fields);
};

struct Fog {
  Color color = kBlack;
  float start = 0;
  float end = 15;

  void Describe(Fields& fields);
};

/// How a picture is lit and developed.
struct Look {
  Vec2 size{128};
  int samples = 12;  ///< Rays for each pixel.
  std::vector<Sun> suns;
  Color ambient = Color::Bytes(55, 55, 55);
  float creases = 1;  ///< How far off a thing still shades its neighbour from the ambient light.
  std::optional<Fog> fog;
  Color background = kBlack.WithAlpha(0);
  float exposure = 1;
  float fade = 0;  ///< The share of the way from each edge to the middle over which it fades into the background.

  void Describe(Fields& fields);
};

/// Renders the picture. The same arguments always give the same pixels.
Texture Expose(const Subject& subject, const Lens& lens, const Look& look);

}  // namespace kessfall::bake::pictures
