/*
 * Reduces one ball, box or limb to a centre, axes and measures, and answers how far a point lies
 * from its surface. The constructor settles these once; `Distance` then moves the point into the
 * shape's own frame, applies the formula for its kind and adds noise last. `reach_` must grow with
 * whatever can push the surface outwards, because the header's cheap bound and extent rest on it
 * and the centre alone.
 */
#include "bake/figures/body/field_shape.h"

#include "platform/content/codecs.h"

namespace kessfall::bake {
namespace {

float Largest(const Vec3& v) { return std::max({v.x, v.y, v.z}); }
float Smallest(const Vec3& v) { return std::min({v.x, v.y, v.z}); }

// Hashes a lattice corner to a repeatable value from -1 to just below 1. Unsigned arithmetic makes
// negative cells and overflow wrap in a defined way.
float LatticeValue(const glm::ivec3& cell) {
  const glm::uvec3 bits(cell);
  uint32_t hash = bits.x * 0x8da6b343u ^ bits.y * 0xd8163841u ^ bits.z * 0xcb1ab31fu;
  hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
  return static_cast<float>((hash ^ hash >> 13) & 0xffff) / 0x8000 - 1;
}

// Divides by the gradient to turn a scaled length back into a distance. With radii of 2 and a
// point 3 away, 1.5 * 0.5 / 0.75 gives 1. At the centre the gradient is 0, so the smallest radius
// answers instead.
float EllipsoidDistance(const Vec3& point, const Vec3& radii) {
  const float scaled = glm::length(point / radii);
  return scaled > 0 ? scaled * (scaled - 1) / glm::length(point / (radii * radii)) : -Smallest(radii);
}

float BoxDistance(const Vec3& point, const Vec3& half, float rounding) {
  const Vec3 beyond = glm::abs(point) - half + rounding;
  return glm::length(glm::max(beyond, 0.0f)) + std::min(Largest(beyond), 0.0f) - rounding;
}

/// Two spheres on the z axis and the cone that touches both.
float RoundConeDistance(const Vec3& point, float startRadius, float endRadius, float length) {
  const Vec2 flat(glm::length(Vec2(point)), point.z + length / 2);
  // The clamp keeps the square root below real when one sphere holds the other.
  const float sine = std::clamp((startRadius - endRadius) / length, -1.0f, 1.0f);
  const float cosine = std::sqrt(1 - sine * sine);
  const float along = glm::dot(flat, Vec2(-sine, cosine));
  if (along < 0) return glm::length(flat) - startRadius;
  if (along > cosine * length) return glm::length(flat - Vec2(0, length)) - endRadius;
  return glm::dot(flat, Vec2(cosine, sine)) - startRadius;
}

}  // namespace

float SolidNoise(const Vec3& point) {
  const glm::ivec3 cell(glm::floor(point));
  const Vec3 t = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
  const auto row = [&](int y, int z) {
    return glm::mix(LatticeValue(cell + glm::ivec3(0, y, z)), LatticeValue(cell + glm::ivec3(1, y, z)), t.x);
  };
  return glm::mix(glm::mix(row(0, 0), row(1, 0), t.y), glm::mix(row(0, 1), row(1, 1), t.y), t.z);
}

FieldShape::FieldShape(const Data& data, const PointReader& readPoint) {
  if (data.Has("ball") + data.Has("box") + data.Has("limb") != 1) data.Fail("a shape is one ball, box or limb");
  axes_ = RotationMatrix(DecodeOr(data, "turn", Quat()));
  if (data.Has("ball")) {
    center_ = readPoint(data["ball"]);
    half_ = Decode<Vec3>(data.At("radius"));
    reach_ = Largest(half_);
  } else if (data.Has("box")) {
    kind_ = Kind::kBox;
    center_ = readPoint(data["box"]);
    half_ = Decode<Vec3>(data.At("size")) / 2.0f;
    // Rounding beyond the smallest half would turn the inner box of `BoxDistance` inside out.
    rounding_ = std::min(DecodeOr(data, "round", 0.0f), Smallest(half_));
    reach_ = glm::length(half_);
  } else {
    ReadLimb(data, readPoint);
  }
  // Also catches a limb whose ends coincide, as `half_.z` is half its length.
  if (Smallest(half_) <= 0) data.Fail("a shape's measures must be above 0");
  if (data.Has("noise")) {
    data["noise"].AllowKeys({"depth", "size"});
    noiseDepth_ = data["noise"].At("depth").AsFloat();
    noiseSize_ = Decode<Vec3>(data["noise"].At("size"));
    reach_ += noiseDepth_;
  }
}

void FieldShape::ReadLimb(const Data& data, const PointReader& readPoint) {
  kind_ = Kind::kLimb;
  const auto ends = Decode<std::array<Data, 2>>(data["limb"]);
  const Vec3 start = readPoint(ends[0]);
  const Vec3 span = readPoint(ends[1]) - start;
  center_ = start + span / 2.0f;
  // `RoundConeDistance` runs along z, so z must follow the span. This replaces the axes read from
  // `turn`.
  axes_ = RotationMatrix(LookRotation(span, glm::cross(span, kRight)));
  half_ = Vec3(Decode<Vec2>(data.At("radius")), glm::length(span) / 2);
  squash_ = Vec3(DecodeOr(data, "squash", Vec2(1)), 1);
  reach_ = half_.z + std::max(half_.x, half_.y) * Largest(squash_);
}

float FieldShape::SmoothDistance(const Vec3& local) const {
  if (kind_ == Kind::kBall) return EllipsoidDistance(local, half_);
  if (kind_ == Kind::kBox) return BoxDistance(local, half_, rounding_);
  // Unsquashing stretches distances unevenly, so the smallest factor scales them back without
  // overstating: with a squash of 0.5 and 1, 0.4 becomes 0.2.
  return RoundConeDistance(local / squash_, half_.x, half_.y, 2 * half_.z) * Smallest(squash_);
}

float FieldShape::Distance(const Vec3& point) const {
  // A vector times a rotation matrix applies its inverse, from the figure's axes to the shape's.
  const Vec3 local = (point - center_) * axes_;
  const float distance = SmoothDistance(local);
  if (noiseDepth_ == 0) return distance;
  // Sheared, so that the lattice runs along none of the shape's axes and folds lie aslant.
  const Vec3 cell = local / noiseSize_;
  return distance + noiseDepth_ * SolidNoise(cell + Vec3(cell.y, cell.z, cell.x) * 0.4f);
}

}  // namespace kessfall::bake
