/*
 * Turns the description of a part into a shape. A table pairs each kind with the keys it may have
 * and the function that reads it, and the first kind whose name is among the part's keys is taken.
 * One entry point names the kind and rejects unknown keys; the other calls the reader, which
 * checks values and fills in defaults before the solid is built. Reading a shape doesn't check for
 * unknown keys, so that takes a call of its own.
 */
#include "bake/models/part_shapes.h"

#include <algorithm>

#include "bake/geometry/solids.h"
#include "platform/content/codecs.h"

namespace kessfall::bake {
namespace {

using Keys = std::vector<std::string_view>;

// `read` stays null for parts, prop, block and light, which are no single shape; ReadShape must
// not be called for those.
struct PartKind {
  std::string_view name;
  Keys keys;
  Shape (*read)(const Data& value, const Data& part) = nullptr;
};

const Keys kCommonKeys = {"at", "on", "turn", "axis", "scale", "mirror", "count", "step", "spin", "solid"};

template <class T>
T Positive(const Data& data) {
  const T value = Decode<T>(data);
  // One component at or below 0 is enough to fail.
  if (glm::any(glm::lessThanEqual(value, T(0)))) data.Fail("a size must be greater than 0");
  return value;
}

float Length(const Data& data) {
  if (data.AsFloat() <= 0) data.Fail("a length must be greater than 0");
  return data.AsFloat();
}

template <class Point>
std::vector<Point> Points(const Data& data, size_t fewest) {
  if (data.Items().size() < fewest) data.Fail("expected at least {} points", fewest);
  return Decode<std::vector<Point>>(data);
}

/// Unless the part says otherwise, thicker things are rounder.
int Sides(const Data& part, float radius) {
  // Each limit belongs to the next step up: a radius of 0.07 gets 8 sides, 0.25 gets 12 and 0.8
  // gets 16.
  const int sides = DecodeOr(part, "sides", radius < 0.07f ? 6 : radius < 0.25f ? 8 : radius < 0.8f ? 12 : 16);
  if (sides < 3) part.Fail("there must be at least 3 sides");
  return sides;
}

float Bevel(const Data& part) { return DecodeOr(part, "bevel", 0.0f); }

Shape ReadBox(const Data& size, const Data& part) {
  return Box(Positive<Vec3>(size), Bevel(part), DecodeOr(part, "taper", Vec2(1)));
}

Shape ReadCylinder(const Data& value, const Data& part) {
  const Vec2 size = Positive<Vec2>(value);
  return Cylinder(size.x, size.y, Sides(part, size.x), Bevel(part), DecodeOr(part, "taper", 1.0f));
}

Shape ReadSphere(const Data& value, const Data& part) { return Sphere(Length(value), Sides(part, Length(value))); }

Shape ReadLathe(const Data& value, const Data& part) {
  const auto profile = Points<Vec2>(value, 2);
  return Lathe(profile, Sides(part, std::ranges::max(profile, {}, &Vec2::x).x), DecodeOr(part, "arc", 360.0f));
}

Shape ReadRing(const Data& value, const Data& part) {
  const Vec2 radii = Positive<Vec2>(value);
  const float r = radii.x, t = radii.y;
  // The profile is a diamond about the circle of radius r, listed so that the outside stays on the
  // right. Radii of 1 and 0.1 make it reach from 0.9 to 1.1.
  Shape ring = Lathe({{r, -t}, {r + t, 0}, {r, t}, {r - t, 0}, {r, -t}}, Sides(part, r), DecodeOr(part, "arc", 360.0f));
  for (Face& face : ring.faces) {
    // Replaces the normals with ones that point away from that circle, so that the four flat
    // stretches are shaded like a round tube.
    for (Corner& corner : face)
      corner.normal = Normalized(corner.position - Normalized(Flattened(corner.position)) * r);
  }
  return ring;
}

Shape ReadExtrusion(const Data& outline, const Data& part) {
  return Extrusion(Points<Vec2>(outline, 3), Length(part.At("depth")), Bevel(part));
}

Shape ReadPipe(const Data& value, const Data& part) {
  const float radius = Length(part.At("radius"));
  const auto path = Rounded(Points<Vec3>(value, 2), DecodeOr(part, "bend", 0.0f));
  // The sag comes second, since it adds points along each stretch that Rounded would take for
  // corners. Three points with both a bend and a sag become 6 and then 31, before Pipe drops
  // repeats.
  return Pipe(Sagging(path, DecodeOr(part, "sag", 0.0f)), radius, Sides(part, radius));
}

Shape ReadPlate(const Data& value, const Data&) {
  const Vec2 half = Positive<Vec2>(value) / 2.0f;
  Shape plate;
  // A single face towards +z, with nothing behind it. Unlike those of a picture, its texture
  // coordinates are in units.
  plate.AddFlat({{half.x, half.y, 0}, {-half.x, half.y, 0}, {-half.x, -half.y, 0}, {half.x, -half.y, 0}});
  return plate;
}

Shape ReadPicture(const Data& size, const Data& part) {
  return Picture(Positive<Vec2>(size), DecodeOr(part, "region", Vec4(0, 0, 1, 1)));
}

const PartKind kKinds[] = {
    {"box", {"material", "color", "bevel", "taper"}, ReadBox},
    {"cylinder", {"material", "color", "bevel", "taper", "sides"}, ReadCylinder},
    {"sphere", {"material", "color", "sides"}, ReadSphere},
    {"lathe", {"material", "color", "sides", "arc"}, ReadLathe},
    {"ring", {"material", "color", "sides", "arc"}, ReadRing},
    {"extrude", {"material", "color", "depth", "bevel"}, ReadExtrusion},
    {"pipe", {"material", "color", "radius", "sides", "bend", "sag"}, ReadPipe},
    {"plate", {"material", "color"}, ReadPlate},
    {"picture", {"material", "color", "region"}, ReadPicture},
    {"parts", {"material", "color"}},
    {"prop", {"with"}},
    {"block", {}},
    {"light", {"intensity", "range", "cone", "size", "halo"}},
};

const PartKind& FindKind(const Data& part) {
  for (const PartKind& kind : kKinds) {
    // A part with both box and sphere counts as a box, and KindOf then rejects sphere as an
    // unknown key.
    if (part.Has(kind.name)) return kind;
  }
  Keys names;
  for (const PartKind& known : kKinds) names.push_back(known.name);
  part.Fail("a part needs one of the keys {}", fmt::join(names, ", "));
}

}  // namespace

std::string_view KindOf(const Data& part) {
  const PartKind& kind = FindKind(part);
  for (const Data& entry : part.Entries()) {
    const std::string& key = entry.Key();
    if (key == kind.name || std::ranges::count(kind.keys, key) || std::ranges::count(kCommonKeys, key)) continue;
    entry.Fail("unknown key \"{}\"; the keys of a {} are {}", key, kind.name,
               fmt::format("{} {}", fmt::join(kind.keys, " "), fmt::join(kCommonKeys, " ")));
  }
  return kind.name;
}

Shape ReadShape(const Data& part) {
  try {
    const PartKind& kind = FindKind(part);
    return kind.read(part[kind.name], part);
  } catch (const std::invalid_argument& fault) {
    // The solids don't know which part they are made for, so their complaints are tied to it here.
    part.Fail("{}", fault.what());
  }
}

}  // namespace kessfall::bake
