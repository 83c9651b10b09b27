/*
 * Builds a solid from an ordered list of strokes and answers questions about points on it:
 * distance, coating, tint and bone weights. The constructor reads the frame and the base coating
 * before the strokes, which depend on both. `Sample` runs through the strokes in order, each one
 * changing the distance left by those before it, so reordering them changes the shape and its
 * coatings. Points are taken into the piece's frame on entry, and distances are scaled back on the
 * way out.
 */
#include "bake/figures/body/piece.h"

#include <algorithm>
#include <numeric>

#include "bake/figures/rig/bones.h"
#include "platform/animation/curve.h"
#include "platform/render/material.h"

namespace kessfall::bake {
namespace {

constexpr float kUsualCell = 0.012f;
constexpr float kUsualFlex = 0.05f;
constexpr float kUsualCrease = 65;
// Stands for no surface yet: the distance before the first shape is added, and that of a bone
// which no shape follows.
constexpr float kFar = 1e6f;

// A minimum that dips where the two values are within `radius` of each other, by a quarter of it
// at most. Two values of 0.1 with a radius of 0.1 give 0.1 - 0.01 / 0.4 = 0.075. With a radius of
// 0 the overlap can't be above 0, so nothing is divided by 0.
float SmoothMin(float a, float b, float radius) {
  const float overlap = radius - std::abs(a - b);
  return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * radius) : 0);
}

/// [x, y, z], a joint's name, or [joint, x, y, z] for a point beside it; in the frame at `origin`.
Vec3 ReadPoint(const Data& data, const Skeleton& skeleton, const Vec3& origin, float scale) {
  if (data.IsList() && data.Items().size() != 4) return Decode<Vec3>(data);
  const Data& name = data.IsList() ? data.Items().front() : data;
  // Joints are in the figure's frame and have to be brought into the piece's. With no origin and a
  // scale of 0.5, a joint at height 1.6 comes out at 3.2; the offset below is already in the
  // piece's units.
  const Vec3 joint = (skeleton.bones[BoneNamed(skeleton, name.AsText(), name)].joint - origin) / scale;
  if (!data.IsList()) return joint;
  return joint + Vec3(data.Items()[1].AsFloat(), data.Items()[2].AsFloat(), data.Items()[3].AsFloat());
}

Coating ReadCoating(const Data& data, const Coating& fallback) {
  const auto material = Decode<Asset<Material>>(data["material"]);
  return {material ? material.Name() : fallback.material, DecodeOr(data, "color", fallback.color)};
}

}  // namespace

BodyPiece::BodyPiece(const Data& data, const Skeleton& skeleton) : name(data.Key()), boneCount_(skeleton.bones.size()) {
  data.AllowKeys({"shapes", "origin", "scale", "cell", "triangles", "twin", "crease", "covers", "flex", "material",
                  "color", "bone", "blend"});
  // The origin is itself read in the figure's frame, hence the zero origin and scale of 1.
  if (data.Has("origin")) origin_ = ReadPoint(data["origin"], skeleton, Vec3(0), 1);
  scale_ = DecodeOr(data, "scale", 1.0f);
  // `cell` is written in the piece's units but kept in the figure's. At a scale of 2, 0.01 becomes
  // 0.02, while the default stays 0.012 at any scale. `flex_` stays in the piece's units, as it is
  // compared with local distances.
  cell = DecodeOr(data, "cell", kUsualCell / scale_) * scale_;
  flex_ = DecodeOr(data, "flex", kUsualFlex / scale_);
  triangles = data.At("triangles").AsInt();
  if (scale_ <= 0 || cell <= 0 || flex_ <= 0) data.Fail("scale, cell and flex must be above 0");
  twin = DecodeOr(data, "twin", false);
  crease = DecodeOr(data, "crease", kUsualCrease);
  covers = Decode<std::vector<std::string>>(data["covers"]);
  // The piece's own coating must be at index 0: `CoatingAt` falls back on it, and `ReadStroke`
  // takes missing values from it.
  coatings = {ReadCoating(data, {data.At("material").AsText(), kWhite})};
  for (const Data& shape : data.At("shapes").Entries()) strokes_.push_back(ReadStroke(shape, data, skeleton));
  // Other modes need a solid to work on, and until something is added there is only `kFar`.
  if (strokes_.empty() || strokes_.front().mode != Mode::kAdd) data.Fail("a piece begins by adding a shape");
}

BodyPiece::Stroke BodyPiece::ReadStroke(const Data& shape, const Data& piece, const Skeleton& skeleton) {
  shape.AllowKeys({"ball", "box", "limb", "radius", "size", "round", "squash", "turn", "noise", "mode", "blend", "grow",
                   "mirror", "material", "color", "bone", "rim"});
  Stroke stroke{
      .shape = FieldShape(shape, [&](const Data& point) { return ReadPoint(point, skeleton, origin_, scale_); }),
      .mode = DecodeOr(shape, "mode", Mode::kAdd),
      .blend = DecodeOr(shape, "blend", DecodeOr(piece, "blend", 0.0f)),
      .grow = DecodeOr(shape, "grow", 0.0f),
      .mirror = DecodeOr(shape, "mirror", false),
      .rim = DecodeOr(shape, "rim", 0.0f),
  };
  if (stroke.rim < 0 || (stroke.rim > 0 && stroke.mode != Mode::kTint))
    shape.Fail("only a tint has a rim, of 0 or more");
  // Only added shapes pull on bones, so only they need one. The piece's bone is demanded just when
  // a shape names none.
  if (stroke.mode == Mode::kAdd) {
    const Data& bone = shape.Has("bone") ? shape["bone"] : piece.At("bone");
    stroke.bone = BoneNamed(skeleton, bone.AsText(), bone);
    stroke.oppositeBone = OppositeBone(skeleton, stroke.bone);
  }
  // Taking away leaves the coating that was there, unless it brings one.
  const bool removes = stroke.mode == Mode::kCut || stroke.mode == Mode::kKeep;
  if (!removes || shape.Has("color") || shape.Has("material")) {
    const Coating coating = ReadCoating(shape, coatings.front());
    // An equal coating is reused, so strokes that look the same share an index.
    stroke.coating = std::ranges::find(coatings, coating) - coatings.begin();
    if (stroke.coating == std::ssize(coatings)) coatings.push_back(coating);
  }
  return stroke;
}

Bounds BodyPiece::Extent() const {
  Bounds local;
  float swell = 0;
  for (const Stroke& stroke : strokes_) {
    // A stroke's `grow` swells everything before it, so these add up. Shrinking is ignored, which
    // can only leave the bounds too large.
    swell += std::max(0.0f, stroke.grow);
    if (stroke.mode != Mode::kAdd) continue;
    const Bounds own = stroke.shape.Extent();
    for (const Vec3& corner : {own.min - stroke.blend, own.max + stroke.blend}) {
      local.Include(corner);
      local.Include(Mirrored(corner, stroke.mirror));
    }
  }
  return {origin_ + (local.min - swell) * scale_, origin_ + (local.max + swell) * scale_};
}

float BodyPiece::Sample(const Vec3& point, int* coating) const {
  const Vec3 local = ToLocal(point);
  float distance = kFar;
  for (const Stroke& stroke : strokes_) {
    if (stroke.mode == Mode::kTint || (stroke.mode == Mode::kPaint && !coating)) continue;
    const Vec3 folded = stroke.Folded(local);
    // Applies to the solid so far, before this stroke's own shape joins it.
    distance -= stroke.grow;
    // Skips the costly distance where it can't matter. At a distance of 0.1 with a blend of 0.05,
    // a shape more than 0.3 away is over 0.2 further than the surface, out of reach of the blend.
    // This holds only while `DistanceAtLeast` doesn't exceed `Distance`.
    if (stroke.mode == Mode::kAdd && stroke.shape.DistanceAtLeast(folded) > 2 * (std::abs(distance) + stroke.blend)) {
      continue;
    }
    const float own = stroke.shape.Distance(folded);
    bool shows = own < 0;
    if (stroke.mode == Mode::kAdd) {
      shows = own < distance;
      distance = SmoothMin(distance, own, stroke.blend);
    } else if (stroke.mode != Mode::kPaint) {
      const float outside = stroke.mode == Mode::kCut ? -own : own;
      shows = outside > distance;
      // Negating both sides turns the smooth minimum into a smooth maximum, which intersects the
      // solid with the shape, or for a cut with all that lies outside it.
      distance = -SmoothMin(-distance, -outside, stroke.blend);
    }
    // The last stroke that shows wins. One without a coating leaves the index as it was, so the
    // caller must set it beforehand.
    if (coating && shows && stroke.coating) *coating = *stroke.coating;
  }
  return distance * scale_;
}

float BodyPiece::DistanceToEither(const Vec3& point) const {
  return twin ? std::min(Distance(point), Distance(Mirrored(point))) : Distance(point);
}

int BodyPiece::CoatingAt(const Vec3& point) const {
  int coating = 0;
  Sample(point, &coating);
  return coating;
}

Color BodyPiece::Tinted(Color color, const Vec3& point) const {
  for (const Stroke& stroke : strokes_) {
    if (stroke.mode != Mode::kTint) continue;
    float distance = stroke.shape.Distance(stroke.Folded(ToLocal(point)));
    if (stroke.rim > 0) distance = std::abs(distance) - stroke.rim;
    // The tiny addition keeps the two edges apart when the blend is 0, where `smoothstep` would
    // divide 0 by 0. On the outline itself a blended tint is at about half strength.
    const float inside = 1 - glm::smoothstep(-stroke.blend, stroke.blend + 1e-6f, distance);
    const Color& tint = coatings[*stroke.coating].color;
    color = Lerp(color, {color.r * tint.r, color.g * tint.g, color.b * tint.b}, inside * tint.a);
  }
  return color;
}

std::vector<float> BodyPiece::BoneWeights(const Vec3& point) const {
  const Vec3 local = ToLocal(point);
  std::vector<float> weights(boneCount_, kFar);
  const auto approach = [&](int bone, float distance) { weights[bone] = std::min(weights[bone], distance); };
  for (const Stroke& stroke : strokes_) {
    if (stroke.mode != Mode::kAdd) continue;
    // Measures each side on its own rather than folding the point, so the two halves of a mirrored
    // shape follow opposite bones.
    approach(stroke.bone, stroke.shape.Distance(local));
    if (stroke.mirror) approach(stroke.oppositeBone, stroke.shape.Distance(Mirrored(local)));
  }
  const float nearest = std::ranges::min(weights);
  // The nearest bone enters the easing with 1, and one further off by `flex_` or more with 0. With
  // a flex of 0.05, a bone 0.025 further than the nearest enters with 0.5.
  for (float& weight : weights) weight = Eased(Ease::kIn, Clamp01(1 - (weight - nearest) / flex_));
  const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
  for (float& weight : weights) weight /= total;
  return weights;
}

}  // namespace kessfall::bake
