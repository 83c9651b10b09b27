#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/figures/body/field_shape.h"
#include "platform/animation/skeleton.h"

namespace kessfall::bake {

struct Coating {
  std::string material;
  Color color;

  bool operator==(const Coating&) const = default;
};

/// One smooth surface of a figure (a suit, a head, a boot), sculpted shape by shape. It is modelled in a frame of its
/// own, but every point and distance that is passed in or out here is the figure's.
class BodyPiece {
 public:
  BodyPiece(const Data& data, const Skeleton& skeleton);

  std::string name;
  float cell = 0;                   ///< The spacing at which it is sampled.
  int triangles = 0;                ///< What it is simplified to.
  bool twin = false;                ///< Its mirror image is a part of the figure too.
  float crease = 0;                 ///< Faces that meet at more than this angle are shaded apart.
  std::vector<std::string> covers;  ///< The pieces that need no surface deep inside this one.
  std::vector<Coating> coatings;

  Bounds Extent() const;
  float Distance(const Vec3& point) const { return Sample(point, nullptr); }
  /// Counts its twin.
  float DistanceToEither(const Vec3& point) const;
  /// An index into `coatings`.
  int CoatingAt(const Vec3& point) const;
  /// Lays the soft tints over the colour of a coating.
  Color Tinted(Color color, const Vec3& point) const;
  /// Each bone's share in moving the point. They add up to 1.
  std::vector<float> BoneWeights(const Vec3& point) const;

 private:
  enum class Mode { kAdd, kCut, kKeep, kPaint, kTint };
  friend constexpr auto EnumNames(Mode) { return std::array{"add", "cut", "keep", "paint", "tint"}; }

  struct Stroke {
    FieldShape shape;
    Mode mode = Mode::kAdd;
    float blend = 0;
    float grow = 0;
    bool mirror = false;
    float rim = 0;  ///< A tint with a rim lies only this near the shape's surface, either side of it.
    std::optional<int> coating;
    int bone = 0;
    int oppositeBone = 0;

    Vec3 Folded(const Vec3& local) const { return mirror ? Vec3(std::abs(local.x), local.y, local.z) : local; }
  };

  Stroke ReadStroke(const Data& shape, const Data& piece, const Skeleton& skeleton);
  Vec3 ToLocal(const Vec3& point) const { return (point - origin_) / scale_; }
  float Sample(const Vec3& point, int* coating) const;

  Vec3 origin_{0};
  float scale_ = 1;
  float flex_ = 0;  ///< How much further than the nearest a shape may be and still pull on a point.
  size_t boneCount_;
  std::vector<Stroke> strokes_;
};

}  // namespace kessfall::bake
