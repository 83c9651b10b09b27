/*
 * Every copy starts from one first pose, which combines scale, axis, turn and position. That pose
 * is repeated around the vertical and along `step`, and the whole set is then doubled for each
 * mirror letter.
 */
#include "bake/models/placement.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/content/codecs.h"

namespace kessfall::bake {
namespace {

enum class Axis { kX, kY, kZ };

constexpr auto EnumNames(Axis) { return std::array{"x", "y", "z"}; }

/// Lays y along the axis.
Quat TurnTo(Axis axis) { return axis == Axis::kX ? Euler(0, 0, -90) : axis == Axis::kZ ? Euler(90, 0, 0) : Quat(); }

Mat4 FirstPose(const Data& part, const std::vector<Vec3>& points) {
  const Vec3 scale = DecodeOr(part, "scale", Vec3(1));
  if (scale.x * scale.y * scale.z == 0) part.Fail("a scale must not be 0");
  if (part.Has("on") && part.Has("at")) part.Fail("a part is either \"at\" or \"on\" a point");
  // The axis turn stands on the right and so acts first: scale then works on the part as already
  // laid down, and `turn` comes last.
  Mat4 pose = PoseMatrix(Vec3(0), DecodeOr(part, "turn", Quat()), scale) *
              Mat4(RotationMatrix(TurnTo(DecodeOr(part, "axis", Axis::kY))));
  Vec3 position = DecodeOr(part, part.Has("on") ? "on" : "at", Vec3(0));
  if (part.Has("on") && !points.empty()) {
    float lowest = kInfinity;
    // The position is still missing from the pose here, so this is the drop below the part's
    // origin. With a lowest corner at -0.5 and `on` at height 2, the part lands at 2.5.
    for (const Vec3& point : points) lowest = std::min(lowest, (pose * Vec4(point, 1)).y);
    position.y -= lowest;
  }
  pose[3] = Vec4(position, 1);
  return pose;
}

}  // namespace

std::vector<Mat4> Placements(const Data& part, const std::vector<Vec3>& points) {
  const Mat4 first = FirstPose(part, points);
  const Vec3 step = DecodeOr(part, "step", Vec3(0));
  const int count = DecodeOr(part, "count", 1), spin = DecodeOr(part, "spin", 1);
  std::vector<Mat4> poses;
  for (int copy = 0; copy < count; ++copy) {
    for (int spoke = 0; spoke < spin; ++spoke) {
      poses.push_back(PoseMatrix(step * static_cast<float>(copy), Yaw(360.0f * spoke / spin)) * first);
    }
  }
  for (const char letter : DecodeOr(part, "mirror", std::string())) {
    if (letter < 'x' || letter > 'z') part.Fail("\"mirror\" takes the letters x, y and z");
    Mat4 flip(1);
    flip[letter - 'x'][letter - 'x'] = -1;
    // `before` is fixed ahead of the loop, so poses added here are not flipped again. "xz" turns 1
    // pose into 4.
    for (size_t i = 0, before = poses.size(); i < before; ++i) poses.push_back(flip * poses[i]);
  }
  return poses;
}

}  // namespace kessfall::bake
