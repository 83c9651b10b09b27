/*
 * Rays are answered against a subject's triangles, with materials, textures and baked light taken
 * into account. The raw scene knows only geometry, so one search loop steps past hits that do not
 * count, and each kind of query brings its own rule for which do. Full surface data is worked out
 * for the hit that is returned, and on the way only for cutouts, whose holes depend on it.
 */
#include "bake/pictures/surfaces.h"

#include <array>

namespace kessfall::bake::pictures {
namespace {

/// How far a ray moves on before it can meet the next surface.
constexpr float kClearance = 2e-4f;
constexpr float kCutoutAlpha = 0.45f;

// A table of all 256 byte values spares the conversion for each texel. Alpha is not a colour and
// is only scaled.
Vec4 Linear(const Pixel& pixel) {
  static const auto kTable = [] {
    std::array<float, 256> table;
    for (int value = 0; value < 256; ++value) table[value] = Color::Bytes(value, 0, 0).ToLinear().r;
    return table;
  }();
  return {kTable[pixel.r], kTable[pixel.g], kTable[pixel.b], pixel.a / 255.0f};
}

Vec4 Sample(const Texture& texture, const Vec2& uv) {
  const Vec2 size(texture.width, texture.height);
  // Texel centres lie at halves. In a texture 4 wide, u 0.5 gives 1.5, so texels 1 and 2 share
  // equally.
  const Vec2 point = uv * size - 0.5f, corner = glm::floor(point), share = point - corner;
  const auto texel = [&](float x, float y) {
    const Vec2 at = corner + Vec2(x, y);
    // A repeating texture wraps, so its last column blends into its first; others hold their edge
    // texel.
    const glm::ivec2 inside(glm::clamp(texture.repeats ? glm::mod(at, size) : at, Vec2(0), size - 1.0f));
    return Linear(texture.At(inside.x, inside.y));
  };
  return Lerp(Lerp(texel(0, 0), texel(1, 0), share.x), Lerp(texel(0, 1), texel(1, 1), share.x), share.y);
}

}  // namespace

Surfaces::Surfaces(const Subject& subject) : subject_(subject), scene_(subject.mesh) {
  for (const SubMesh& part : subject.mesh.subMeshes) {
    // One entry for each triangle, so a hit's number finds its material directly. This needs the
    // submeshes to follow each other in index order.
    materials_.insert(materials_.end(), part.indexCount / 3, &*Content::Get<Material>(part.material));
  }
  if (subject.roomTriangles > 0) lightMap_ = &*Content::Get<Texture>(subject.mesh.lightMap);
}

template <class Filter>
std::optional<RayScene::Hit> Surfaces::First(const Vec3& origin, const Vec3& direction, float reach,
                                             Filter counts) const {
  for (float start = kClearance; start < reach;) {
    auto hit = scene_.Cast(origin + direction * start, direction, reach - start);
    if (!hit) break;
    // The cast began at `start`, so its distance is turned back into one from the origin.
    hit->distance += start;
    const Material& material = *materials_[hit->triangle];
    if (counts(*hit, material) && (material.blend != Blend::kCutout || PointAt(*hit).color.a > 0)) return hit;
    // The step grows with the distance, as floats get coarser further out: 0.0022 at 10. A fixed
    // tiny step could meet the same triangle again.
    start = hit->distance + kClearance * (1 + hit->distance);
  }
  return std::nullopt;
}

SurfacePoint Surfaces::PointAt(const RayScene::Hit& hit) const {
  const Material& material = *materials_[hit.triangle];
  SurfacePoint point{.distance = hit.distance, .material = &material};
  Vec2 uv(0), lightUv(0);
  for (int corner = 0; corner < 3; ++corner) {
    const Vertex& vertex = subject_.mesh.vertices[subject_.mesh.indices[3 * hit.triangle + corner]];
    const float weight = hit.weights[corner];
    point.position += vertex.position * weight;
    point.normal += vertex.normal * weight;
    point.color += Linear(vertex.color) * weight;
    uv += vertex.uv * weight;
    lightUv += vertex.lightUv * weight;
  }
  // Seen from behind, the normal is turned to face the viewer, so a two-sided surface is lit on
  // the side that shows.
  point.normal = Normalized(hit.isBack ? -point.normal : point.normal);
  point.color *= Linear(ToPixel(material.color));
  if (material.texture) point.color *= Sample(*material.texture, uv);
  if (material.blend == Blend::kOpaque) point.color.a = 1;
  // Cutouts become fully solid or fully absent, and `First` lets rays through where this gives 0.
  if (material.blend == Blend::kCutout) point.color.a = point.color.a >= kCutoutAlpha;
  // Stays empty beyond the room's triangles, which tells the caller to light the point in full.
  // Only the colour is scaled by the range, not the alpha.
  if (hit.triangle < subject_.roomTriangles) point.baked = Sample(*lightMap_, lightUv) * Vec4(Vec3(kLightMapRange), 1);
  return point;
}

std::optional<SurfacePoint> Surfaces::Meet(const Vec3& origin, const Vec3& direction) const {
  const auto hit = First(origin, direction, kInfinity, [](const RayScene::Hit& candidate, const Material& material) {
    return !candidate.isBack || material.twoSided;
  });
  return hit ? std::optional(PointAt(*hit)) : std::nullopt;
}

// Depends on the order of `Blend`: kinds after cutout cast no shadow, nor does anything that
// glows. Back faces do block light here.
bool Surfaces::IsShadowed(const Vec3& origin, const Vec3& direction, float reach) const {
  const auto isSolid = [](const RayScene::Hit&, const Material& material) {
    return material.blend <= Blend::kCutout && material.glow == 0;
  };
  return First(origin, direction, reach, isSolid).has_value();
}

// Glowing surfaces count here, unlike for shadows. The nearer the hit, the darker: one at a
// quarter of the reach gives 0.25, and none gives 1.
float Surfaces::Openness(const Vec3& origin, const Vec3& direction, float reach, bool byRoom) const {
  const auto hit = First(origin, direction, reach, [&](const RayScene::Hit& candidate, const Material& material) {
    return material.blend <= Blend::kCutout && (byRoom || candidate.triangle >= subject_.roomTriangles);
  });
  return hit ? hit->distance / reach : 1;
}

}  // namespace kessfall::bake::pictures
