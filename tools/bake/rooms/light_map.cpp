#include "bake/rooms/light_map.h"

#include <algorithm>

#include "bake/geometry/mesh_builder.h"
#include "bake/geometry/ray_scene.h"
#include "bake/rooms/light_layer.h"
#include "bake/rooms/polygon.h"
#include "platform/render/light_falloff.h"

namespace kessfall::bake::rooms {
namespace {

constexpr float kRayLift = 0.006f;
constexpr float kTooFaintToSee = 0.002f;
/// A few rays to the rim of a lamp tell whether its shadow has an edge here; only then are the rest cast.
constexpr int kRimRays = 3;
constexpr int kShadowRays = 14;
constexpr float kSunDistance = 400;
constexpr float kSunSize = 40;

/// Neighbouring texels look in different directions, in a pattern of 3 by 3 that smoothing then adds up.
constexpr int kPattern = 3;
constexpr int kGatherRays = 16;
/// A patch too thin for that looks the same ways throughout, and in more of them.
constexpr int kThinGatherRays = 24;
constexpr int kBounceSmoothing = 4;
/// Less than is real, to keep it dark between the lamps.
constexpr float kBounceGain = 0.85f;
/// Keeps the odd ray that finds the bright spot next to a lamp from leaving a blotch.
constexpr float kBrightestBounce = 1.2f;
/// A spot that sees this share of back faces is inside something.
constexpr float kBuriedShare = 0.25f;

/// What a spot light's fitting spills past the rim of its cone: a share of the beam, which fades out over a further
/// angle. It lights what hangs beside a ceiling lamp, such as a sign, but not the ceiling over it nor what lies behind.
constexpr float kSpillShare = 0.3f;
constexpr float kSpillDegrees = 50;

constexpr float kContactReach = 1.3f;
/// How much of the lamps' own light a corner loses. It isn't physical, but it seats things on the floor.
constexpr float kContactShade = 0.55f;

Vec3 Linear(const Color& color) { return color.ToLinear(); }

/// The share of a spot light that leaves it at `cosine` to its axis, with what its fitting spills.
float Beam(float cosine, float degrees) {
  const float rim = glm::radians(degrees / 2);
  const float beyond = std::cos(std::min(rim + glm::radians(kSpillDegrees), glm::pi<float>()));
  const float spill = kSpillShare * glm::smoothstep(beyond, std::cos(rim), cosine);
  return Lerp(spill, 1.0f, SpotFalloff(cosine, degrees));
}

Vec3 MeanColor(const Material& material) {
  if (!material.texture) return Linear(material.color);
  constexpr size_t kStride = 61;
  const std::vector<Pixel>& pixels = material.texture->pixels;
  Vec4 sum(0);
  for (size_t i = 0; i < pixels.size(); i += kStride) sum += Vec4(Linear(ToColor(pixels[i])), 1);
  return Linear(material.color) * Vec3(sum) / sum.w;
}

/// The triangles of a mesh that stop light.
struct Obstacles {
  struct Triangle {
    uint32_t index;
    Vec3 color;
    float glow;
    bool twoSided;
  };

  Obstacles(const Mesh& whole, bool withGlowing) : mesh{.vertices = whole.vertices} {
    for (const SubMesh& part : whole.subMeshes) {
      const Asset<Material> material = Content::Get<Material>(part.material);
      if (material->blend != Blend::kOpaque || (material->glow > 0 && !withGlowing)) continue;
      const Vec3 color = MeanColor(*material);
      for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
        mesh.indices.insert(mesh.indices.end(), whole.indices.begin() + i, whole.indices.begin() + i + 3);
        const Vec3 tint = Linear(ToColor(CornerOf(whole, i / 3, 0).color));
        triangles.push_back({i / 3, color * tint, material->glow, material->twoSided});
      }
    }
  }

  Mesh mesh;
  std::vector<Triangle> triangles;
};

/// Light straight from the lamps and the sun. It shines through what glows, which is the lamps' own glass.
class DirectLight {
 public:
  DirectLight(const Mesh& mesh, const LightSources& sources)
      : scene_(Obstacles(mesh, false).mesh),
        sunColor_(Linear(sources.sky.sun)),
        sunWay_(sources.sky.sunTurn * kForward),
        sunDisc_(Disc(sunWay_, kSunSize)) {
    for (const ModelLight& lamp : sources.lamps) {
      lamps_.push_back({lamp, Linear(lamp.color) * lamp.intensity, Disc(lamp.direction, lamp.size)});
    }
  }

  Vec3 At(const Spot& spot) const {
    Vec3 sum = Arriving(spot, sunColor_, spot.position - sunWay_ * kSunDistance, sunDisc_);
    for (const auto& [lamp, color, disc] : lamps_) {
      const Vec3 offset = spot.position - lamp.position;
      const float distance = glm::length(offset);
      if (distance >= lamp.range) continue;
      const float beam = lamp.cone < 360 ? Beam(glm::dot(Normalized(offset), lamp.direction), lamp.cone) : 1;
      sum += Arriving(spot, color * beam * LightFalloff(distance, lamp.range), lamp.position, disc);
    }
    return sum;
  }

 private:
  struct Lamp {
    ModelLight light;
    Vec3 color;
    std::vector<Vec3> disc;
  };

  /// Points spread over a disc, those on its rim first.
  static std::vector<Vec3> Disc(const Vec3& normal, float width) {
    constexpr float kGoldenAngle = 2.39996f;
    const SurfaceAxes axes(normal);
    std::vector<Vec3> points;
    for (int i = 0; i < kShadowRays; ++i) {
      const float radius = width / 2 * std::sqrt(1 - static_cast<float>(i) / kShadowRays);
      points.push_back((axes.right * std::cos(i * kGoldenAngle) + axes.up * std::sin(i * kGoldenAngle)) * radius);
    }
    return points;
  }

  Vec3 Arriving(const Spot& spot, const Vec3& color, const Vec3& source, const std::vector<Vec3>& disc) const {
    const Vec3 light = color * glm::dot(spot.normal, Normalized(source - spot.position));
    if (std::max({light.r, light.g, light.b}) < kTooFaintToSee) return Vec3(0);
    const Vec3 origin = spot.position + spot.normal * kRayLift;
    int cast = 0, clear = 0;
    while (cast < kShadowRays && (cast != kRimRays || clear % kRimRays != 0)) {
      clear += !scene_.IsBlocked(origin, source + disc[cast++]);
    }
    return light * static_cast<float>(clear) / static_cast<float>(cast);
  }

  RayScene scene_;
  Vec3 sunColor_;
  Vec3 sunWay_;
  std::vector<Vec3> sunDisc_;
  std::vector<Lamp> lamps_;
};

/// What a spot sees around it: lit and glowing surfaces, the sky, and whatever hems it in.
class Surroundings {
 public:
  struct View {
    Vec3 light;
    float openness = 1;
  };

  Surroundings(const Mesh& mesh, const Atlas& atlas, const LightLayer& direct, const Sky& sky)
      : atlas_(atlas),
        direct_(direct),
        obstacles_(mesh, true),
        scene_(obstacles_.mesh),
        sky_(Linear(sky.color) * sky.intensity) {
    for (uint32_t i = 0; i < kPattern * kPattern * kGatherRays; ++i) {
      directions_.push_back(HemisphereDirection(kForward, SpreadPoint(i)));
    }
  }

  /// Nothing for a spot that is buried.
  std::optional<View> From(const Spot& spot, int firstRay, int rays) const {
    const SurfaceAxes axes(spot.normal);
    const Mat3 frame(axes.right, axes.up, spot.normal);
    const float share = 1.0f / rays;
    View view;
    float buried = 0, unknown = 0;
    for (int i = firstRay; i < firstRay + rays; ++i) {
      const Vec3 direction = frame * directions_[i];
      const auto hit = scene_.Cast(spot.position + spot.normal * kRayLift, direction);
      if (!hit) {
        if (direction.y > 0 && sky_ != Vec3(0)) {
          view.light += sky_ * share;
        } else {
          unknown += share;
        }
        continue;
      }
      view.openness -= Clamp01(1 - hit->distance / kContactReach) * share;
      if (!hit->isBack || obstacles_.triangles[hit->triangle].twoSided) {
        view.light += Leaving(*hit) * share;
      } else {
        buried += share;
        if (buried >= kBuriedShare) return std::nullopt;
      }
    }
    // Beyond an open end the place goes on much as it is here. Taking it for black would leave a dark seam.
    view.light /= 1 - std::min(unknown, 0.5f);
    return view;
  }

 private:
  Vec3 Leaving(const RayScene::Hit& hit) const {
    const Obstacles::Triangle& triangle = obstacles_.triangles[hit.triangle];
    Vec2 texel(0);
    for (int i = 0; i < 3; ++i) texel += atlas_.Corners()[3 * triangle.index + i] * hit.weights[i];
    const Vec3 light = direct_.At(atlas_.IndexOf(texel)) * kBounceGain + triangle.glow;
    const Vec3 leaving = light * triangle.color;
    return leaving /
           std::max({1.0f, leaving.r / kBrightestBounce, leaving.g / kBrightestBounce, leaving.b / kBrightestBounce});
  }

  const Atlas& atlas_;
  const LightLayer& direct_;
  Obstacles obstacles_;
  RayScene scene_;
  Vec3 sky_;
  std::vector<Vec3> directions_;  ///< About +z.
};

void Gather(const Atlas& atlas, const Patch& patch, const Surroundings& surroundings, LightLayer& bounce,
            LightLayer& openness) {
  const bool isThin = patch.size.y < kPattern + 2;
  for (glm::ivec2 texel(0); texel.y < patch.size.y; ++texel.y) {
    for (texel.x = 0; texel.x < patch.size.x; ++texel.x) {
      const size_t index = atlas.IndexOf(patch.corner + texel);
      const Spot& spot = atlas.Spots()[index];
      if (!spot.IsUsed()) continue;
      const int turn = texel.y % kPattern * kPattern + texel.x % kPattern;
      const auto view = isThin ? surroundings.From(spot, 0, kThinGatherRays)
                               : surroundings.From(spot, turn * kGatherRays, kGatherRays);
      if (!view) continue;
      bounce.Set(index, view->light);
      openness.Set(index, Vec3(view->openness));
    }
  }
}

}  // namespace

void Sky::Describe(Fields& fields) {
  fields.Required("color", color);
  fields.Optional("intensity", intensity);
  fields.Optional("sun", sun);
  fields.Optional("sunTurn", sunTurn);
}

Texture BakeLightMap(const Mesh& mesh, const Atlas& atlas, const LightSources& sources) {
  const std::vector<Spot>& spots = atlas.Spots();
  LightLayer direct(atlas), bounce(atlas), openness(atlas);
  const DirectLight lamps(mesh, sources);
  for (size_t i = 0; i < spots.size(); ++i) {
    if (spots[i].IsUsed()) direct.Set(i, lamps.At(spots[i]));
  }
  const Surroundings surroundings(mesh, atlas, direct, sources.sky);
  for (const Patch& patch : atlas.Patches()) Gather(atlas, patch, surroundings, bounce, openness);

  direct.KeepWhereKnown(openness);
  direct.Smooth(0.4f);
  openness.Smooth(1);
  openness.Smooth(0.4f);
  for (int i = 0; i < kBounceSmoothing; ++i) bounce.Smooth(1);
  for (LightLayer* layer : {&direct, &bounce, &openness}) layer->Spread();

  Texture map{.width = atlas.Size().x, .height = atlas.Size().y, .repeats = false};
  const Vec3 fill = Linear(sources.fill);
  for (size_t i = 0; i < spots.size(); ++i) {
    const float open = openness.At(i).x;
    const Vec3 light = (direct.At(i) + bounce.At(i)) * Lerp(1 - kContactShade, 1.0f, open) + fill * open;
    map.pixels.push_back(ToPixel(Color::FromLinear(Vec4(light / kLightMapRange, open))));
  }
  return map;
}

}  // namespace kessfall::bake::rooms
