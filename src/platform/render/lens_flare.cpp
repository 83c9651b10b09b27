#include "platform/render/lens_flare.h"

#include <algorithm>

#include "platform/physics/physics.h"
#include "platform/render/draw_queue.h"
#include "platform/render/light_dimmer.h"
#include "platform/render/quads.h"
#include "platform/render/soft_disc.h"

namespace kessfall {
namespace {

/// A bright heart with a long, faint skirt.
constexpr float kHaloPeak = 6;
/// The light at the heart of a halo of intensity 1.
constexpr float kHaloGlow = 0.3f;
/// Lines of sight end this far before the lamp, clear of its own fitting.
constexpr float kClearance = 0.45f;
/// They are spread across the lamp, so that an edge hides it by degrees.
constexpr float kSightOffsets[] = {-0.2f, -0.07f, 0.07f, 0.2f};
constexpr LayerMask kOccluders = Physics::kRayLayers.Without(Layer::kPlayer);

}  // namespace

KESSFALL_COMPONENT(LensFlare);

void LensFlare::Submit(DrawQueue& queue) const {
  static const auto kHalo = Asset<Texture>::Make("halo", SoftDisc(kHaloPeak));
  Surface surface({.texture = kHalo, .color = tint, .blend = Blend::kAdditive, .glow = kHaloGlow * intensity});
  surface.onTop = true;
  surface.lit = false;
  if (!queue.Shows(surface, WorldBounds()) || LightDimmer::LevelAt(Owner()) == 0) return;

  const View& view = queue.CurrentView();
  std::vector<Vertex> corners;
  if (const float exposure = queue.IsRehearsal() ? 0 : Exposure(view); exposure > 0) {
    AppendQuad(corners, Position(), view.Right() * size / 2.0f, view.Up() * size / 2.0f, kWhite.WithAlpha(exposure));
  }
  queue.AddQuads(*this, surface, corners);
}

void LensFlare::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("tint", tint);
  fields.Optional("size", size);
  fields.Optional("intensity", intensity);
}

float LensFlare::Exposure(const View& view) const {
  const Vec3 end = MoveTowards(Position(), view.Position(), kClearance);
  const auto clear = std::ranges::count_if(kSightOffsets, [&](float offset) {
    return !Physics::Linecast(view.Position(), end + view.Right() * offset, kOccluders);
  });
  // From close by, it would only be a veil over the whole picture.
  const float apart = glm::smoothstep(size / 4, size, Distance(Position(), view.Position()));
  return apart * static_cast<float>(clear) / std::size(kSightOffsets);
}

}  // namespace kessfall
