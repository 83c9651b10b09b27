/*
 * Builds surfaces from convex faces, each wound so that its front looks outward. Round solids go
 * through one routine that turns a profile about the y axis; extrusions inset an outline and cut
 * it into triangles for their caps; tubes carry a frame along a path. Some faces may come out
 * without area, and adding them to the shape drops them. Outlines that can't be cut up and paths
 * that turn straight back throw std::invalid_argument.
 */
#include "bake/geometry/solids.h"

#include <algorithm>
#include <stdexcept>

namespace kessfall::bake {
namespace {

/// The cosine of the sharpest bend of a profile that is shaded as a curve.
constexpr float kSmoothBend = 0.75f;
/// A lathe with fewer sides is meant as a prism.
constexpr int kFewestSmoothSides = 6;
/// How much of the smallest dimension a bevel may take.
constexpr float kWidestBevel = 0.49f;
constexpr int kBendSteps = 3;
constexpr int kSagSteps = 6;

float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

/// The unit vector to the right of the way from `a` to `b`.
Vec2 RightOf(const Vec2& a, const Vec2& b) { return Vec2(Normalized({b.y - a.y, a.x - b.x, 0})); }

Vec2 Smoothed(const Vec2& normal, const Vec2& neighbour) {
  return glm::dot(normal, neighbour) > kSmoothBend ? glm::normalize(normal + neighbour) : normal;
}

/// Cuts a counter-clockwise outline into triangles, ear by ear.
std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> outline) {
  std::vector<std::vector<Vec2>> triangles;
  for (size_t tip = 0, tried = 0; outline.size() >= 3; ++tip) {
    const size_t count = outline.size();
    // `tried` counts the corners since the last cut, so a whole round without an ear ends the
    // search.
    if (++tried > count) throw std::invalid_argument("the outline crosses itself, or its bevel is too wide");
    tip %= count;
    const Vec2 a = outline[(tip + count - 1) % count], b = outline[tip], c = outline[(tip + 1) % count];
    const auto isInside = [&](const Vec2& p) {
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    const float bend = Cross(b - a, c - b);
    // Hollow corners are no ears, nor are those whose triangle holds another corner. Nearly
    // straight ones are cut without that test, so that they can't stall the search.
    if (bend < -1e-7f || (bend > 1e-7f && std::ranges::any_of(outline, isInside))) continue;
    triangles.push_back({a, b, c});
    // The next corner moves to `tip` and is then stepped over: a square 0 1 2 3 is cut at 0 and
    // then at 2.
    outline.erase(outline.begin() + tip);
    tried = 0;
  }
  return triangles;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  std::vector<Vec2> inset;
  for (size_t i = 0, count = outline.size(); i < count; ++i) {
    const Vec2 before = RightOf(outline[(i + count - 1) % count], outline[i]);
    const Vec2 after = RightOf(outline[i], outline[(i + 1) % count]);
    // Moves the corner inwards until both edges have shifted by `distance`; at a right angle that
    // is `distance` along each edge. The floor of 0.2 holds the move at a sharp spike to about 3.2
    // times `distance`.
    inset.push_back(outline[i] - (before + after) * (distance / std::max(1 + glm::dot(before, after), 0.2f)));
  }
  return inset;
}

}  // namespace

Shape Box(const Vec3& size, float bevel, const Vec2& taper) {
  bevel = std::min(bevel, kWidestBevel * std::min({size.x, size.y, size.z}));
  // The corner on the side `sign` of the face that looks along `axis`.
  const auto corner = [&](const Vec3& sign, int axis) {
    // A size of 2 with a bevel of 0.1 puts a corner of the x face at (1, 0.9, 0.9). The taper then
    // scales by height, from 1 at the bottom to `taper` at the top, so size.y must not be 0.
    Vec3 point = sign * (size / 2.0f - bevel);
    point[axis] = sign[axis] * size[axis] / 2;
    const Vec2 scale = Lerp(Vec2(1), taper, point.y / size.y + 0.5f);
    return point * Vec3(scale.x, 1, scale.y);
  };
  Shape shape;
  const auto addOutward = [&](std::vector<Vec3> points) {
    // The box is convex about the origin, so an outward normal points the same way as the face's
    // points, and the lists below may run in either direction.
    if (glm::dot(PolygonNormal(points), points[0]) < 0) std::ranges::reverse(points);
    shape.AddFlat(points);
  };
  for (int axis = 0; axis < 3; ++axis) {
    const int next = (axis + 1) % 3;
    const auto at = [&](float a, float b, float c, int face) {
      Vec3 sign(c);
      sign[axis] = a;
      sign[next] = b;
      return corner(sign, face);
    };
    for (const float a : {-1.0f, 1.0f}) {
      addOutward({at(a, -1, -1, axis), at(a, 1, -1, axis), at(a, 1, 1, axis), at(a, -1, 1, axis)});
      if (bevel <= 0) continue;
      for (const float b : {-1.0f, 1.0f}) {
        addOutward({at(a, b, -1, axis), at(a, b, 1, axis), at(a, b, 1, next), at(a, b, -1, next)});
        // Pairing each axis with the next gives every one of the 12 edges once. The 8 corners are
        // filled on the first axis alone, or they would be added three times.
        if (axis != 0) continue;
        for (const float c : {-1.0f, 1.0f}) addOutward({at(a, b, c, 0), at(a, b, c, 1), at(a, b, c, 2)});
      }
    }
  }
  return shape;
}

Shape Lathe(const std::vector<Vec2>& profile, int sides, float arc) {
  const auto normalOf = [&](size_t stretch) {
    // For the first stretch, `i - 1` wraps to the largest size_t, which fails this test just as an
    // index past the end does. The zero vector makes Smoothed keep the normal as it is.
    return stretch < profile.size() - 1 ? RightOf(profile[stretch], profile[stretch + 1]) : Vec2(0);
  };
  const float widest = std::ranges::max(profile, {}, &Vec2::x).x;
  Shape shape;
  float along = 0;
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    const Vec2 normal = normalOf(i);
    const float length = glm::distance(profile[i], profile[i + 1]);
    const auto corner = [&](int side, int end) -> Corner {
      // Starting half a side early leaves a flat side, not an edge, to the front.
      const float angle = glm::radians(arc) * (side - (arc < 360 ? sides / 2.0f : 0.5f)) / sides;
      const auto turned = [&](const Vec2& v) { return Vec3(v.x * std::sin(angle), v.y, v.x * std::cos(angle)); };
      const Vec3 position = turned(profile[i + end]);
      // Level stretches are mapped flat. The others are unrolled by the widest radius of the whole
      // profile, so that texture columns line up from stretch to stretch.
      const Vec2 uv = normal.x == 0 ? Vec2(position.x, -position.z) : Vec2(-angle * widest, -along - end * length);
      return {position, turned(Smoothed(normal, normalOf(end ? i + 1 : i - 1))), uv};
    };
    for (int side = 0; side < sides && length > 0; ++side) {
      const Face face = {corner(side, 0), corner(side + 1, 0), corner(side + 1, 1), corner(side, 1)};
      // Counts the sides as for a full turn: 3 sides over 90 degrees make 12 and are shaded round.
      if (sides * 360 / arc >= kFewestSmoothSides) {
        shape.Add(face);
      } else {
        shape.AddFlat({face[0].position, face[1].position, face[2].position, face[3].position});
      }
    }
    along += length;
  }
  return shape;
}

Shape Cylinder(float radius, float height, int sides, float bevel, float taper) {
  const float top = radius * taper, y = height / 2;
  // A taper of 0 makes `top`, and so the bevel, 0. The last stretch then has no length, Lathe
  // skips it, and a cone remains.
  bevel = std::min({bevel, kWidestBevel * height, radius, top});
  if (bevel <= 0) return Lathe({{0, -y}, {radius, -y}, {top, y}, {0, y}}, sides);
  return Lathe({{0, -y}, {radius - bevel, -y}, {radius, bevel - y}, {top, y - bevel}, {top - bevel, y}, {0, y}}, sides);
}

Shape Sphere(float radius, int sides) {
  const int rings = std::max(sides / 2, 2);
  std::vector<Vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    const float angle = kPi * i / rings;
    // The sine of kPi is not exactly 0 as a float, so the top is put on the axis by hand.
    profile.emplace_back(i == rings ? 0 : radius * std::sin(angle), -radius * std::cos(angle));
  }
  Shape shape = Lathe(profile, sides);
  for (Face& face : shape.faces) {
    for (Corner& corner : face) corner.normal = glm::normalize(corner.position);
  }
  return shape;
}

Shape Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
  const size_t count = outline.size();
  float area = 0;
  // Adds up to twice the signed area. Below 0 the outline runs clockwise, which would turn Inset
  // outwards and leave Triangulate without ears.
  for (size_t i = 0; i < count; ++i) area += Cross(outline[i], outline[(i + 1) % count]);
  if (area < 0) std::ranges::reverse(outline);
  bevel = std::min(bevel, kWidestBevel * depth);
  const std::vector<Vec2> cap = Inset(outline, bevel);
  const float front = depth / 2, shoulder = front - bevel;

  Shape shape;
  for (const auto& triangle : Triangulate(cap)) {
    shape.AddFlat({{triangle[0], front}, {triangle[1], front}, {triangle[2], front}});
    shape.AddFlat({{triangle[2], -front}, {triangle[1], -front}, {triangle[0], -front}});
  }
  for (size_t i = 0; i < count; ++i) {
    const size_t j = (i + 1) % count;
    // Back bevel, side and front bevel. Without a bevel, `cap` equals `outline`, and the first and
    // last have no area.
    shape.AddFlat({{cap[i], -front}, {cap[j], -front}, {outline[j], -shoulder}, {outline[i], -shoulder}});
    shape.AddFlat({{outline[i], -shoulder}, {outline[j], -shoulder}, {outline[j], shoulder}, {outline[i], shoulder}});
    shape.AddFlat({{outline[i], shoulder}, {outline[j], shoulder}, {cap[j], front}, {cap[i], front}});
  }
  return shape;
}

Shape Pipe(const std::vector<Vec3>& points, float radius, int sides) {
  std::vector<Vec3> path = points;
  // Equal neighbours would leave `heading` a zero vector to normalise.
  const auto repeats = std::ranges::unique(path, [](const Vec3& a, const Vec3& b) { return Distance(a, b) < 1e-4f; });
  path.erase(repeats.begin(), repeats.end());
  if (path.size() < 2) throw std::invalid_argument("a pipe needs two different points");
  const auto heading = [&](size_t i) { return glm::normalize(path[i + 1] - path[i]); };

  // The frame is carried from stretch to stretch, so that the tube never twists.
  Quat frame = LookRotation(heading(0), std::abs(heading(0).y) > 0.9f ? kForward : kUp);
  std::vector<Face> rings;
  float along = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3 in = heading(i == 0 ? 0 : i - 1), out = heading(std::min(i, path.size() - 2));
    const Vec3 mitre = Normalized(in + out);
    if (mitre == Vec3(0)) throw std::invalid_argument("a pipe can't turn straight back");
    if (i > 0) along += Distance(path[i - 1], path[i]);
    Face& ring = rings.emplace_back();
    // There is one corner more than sides: the last lies on the first but carries the u of a full
    // turn, so the texture doesn't run backwards over the last side.
    for (int side = 0; side <= sides; ++side) {
      const float angle = 2 * kPi * (side + 0.5f) / sides;
      const Vec3 spoke = frame * Vec3(std::cos(angle), std::sin(angle), 0);
      // Slides the spoke along the incoming stretch onto the plane halfway between both stretches,
      // so that each keeps its width. At a right angle the ring reaches up to 1.41 radii from the
      // path.
      const Vec3 offset = spoke - in * (glm::dot(spoke, mitre) / glm::dot(in, mitre));
      ring.push_back({path[i] + offset * radius, glm::normalize(offset), {angle * radius, along}});
    }
    frame = glm::normalize(Quat(in, out) * frame);
  }

  Shape shape;
  std::vector<Vec3> start, end;
  for (int side = 0; side < sides; ++side) {
    for (size_t i = 1; i < rings.size(); ++i) {
      shape.Add({rings[i - 1][side], rings[i - 1][side + 1], rings[i][side + 1], rings[i][side]});
    }
    // Listed backwards, so that this end faces away from the tube.
    start.push_back(rings.front()[sides - side].position);
    end.push_back(rings.back()[side].position);
  }
  shape.AddFlat(start);
  shape.AddFlat(end);
  return shape;
}

std::vector<Vec3> Rounded(const std::vector<Vec3>& path, float reach) {
  if (reach <= 0) return path;
  std::vector<Vec3> rounded = {path.front()};
  for (size_t i = 1; i + 1 < path.size(); ++i) {
    const auto towards = [&](const Vec3& other) {
      // Takes at most half a stretch, so that the bends at its two ends can meet but not overlap.
      return MoveTowards(path[i], other, std::min(reach, Distance(path[i], other) / 2));
    };
    const Vec3 from = towards(path[i - 1]), to = towards(path[i + 1]);
    for (int step = 0; step <= kBendSteps; ++step) {
      const float t = static_cast<float>(step) / kBendSteps;
      rounded.push_back(Lerp(Lerp(from, path[i], t), Lerp(path[i], to, t), t));
    }
  }
  rounded.push_back(path.back());
  return rounded;
}

std::vector<Vec3> Sagging(const std::vector<Vec3>& path, float sag) {
  if (sag == 0) return path;
  std::vector<Vec3> hanging = {path.front()};
  for (size_t i = 1; i < path.size(); ++i) {
    for (int step = 1; step <= kSagSteps; ++step) {
      const float t = static_cast<float>(step) / kSagSteps;
      // A parabola that is 0 at both given points and `sag` in the middle, where 4 * 0.5 * 0.5 is
      // 1. A negative sag arches upwards.
      hanging.push_back(Lerp(path[i - 1], path[i], t) - kUp * (4 * sag * t * (1 - t)));
    }
  }
  return hanging;
}

Shape Picture(const Vec2& size, const Vec4& region) {
  // Whoever faces it looks along -z, and so has +x on the left.
  const float x = size.x / 2, y = size.y / 2;
  const Face face = {{{x, y, 0}, kForward, {region[0], region[1]}},
                     {{-x, y, 0}, kForward, {region[2], region[1]}},
                     {{-x, -y, 0}, kForward, {region[2], region[3]}},
                     {{x, -y, 0}, kForward, {region[0], region[3]}}};
  return {.faces = {face}, .isPicture = true};
}

}  // namespace kessfall::bake
