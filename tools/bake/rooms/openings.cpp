/*
 * Turns openings and exits into hollow volumes that pass through a wall, with solid frames round
 * them and, if asked for, glass. The wall's faces are found by probing the space from inside the
 * hole, so the volumes on either side must be in the space already. Cut then adds the frame and
 * the hollow to that space, while Glaze draws straight into the surfaces.
 */
#include "bake/rooms/openings.h"

#include "bake/rooms/side.h"

namespace kessfall::bake::rooms {
namespace {

const Vec2 kDoorway{1.95f, 3.6f};
constexpr float kThickestWall = 2;
/// A frame is a broad, flat surround with a narrow lip that stands further out.
struct FrameLayer {
  float width;
  float proud;
};
constexpr FrameLayer kFrameLayers[] = {{0.3f, 0.08f}, {0.12f, 0.12f}};
constexpr float kFrameProud = kFrameLayers[1].proud;
constexpr float kWidestPane = 2.6f;
const Vec2 kMullion{0.1f, 0.16f};

/// A hole in a wall. In its own space it stands on the origin and leads along z.
struct Hole {
  Mat4 pose;
  Vec2 size;
  float behind = 0;  ///< Where the wall's two faces are.
  float ahead = 0;
  bool framed = true;
  bool isExit = false;  ///< It ends behind, at the side of the cell, in the middle of the wall.

  Vec3 Point(const Vec3& local) const { return pose * Vec4(local, 1); }
  Vec3 Forward() const { return pose[2]; }

  Convex Body(float margin, float marginBelow, float proud) const {
    const Vec3 min(-size.x / 2 - margin, -marginBelow, isExit ? 0 : -behind - proud);
    return Convex({min, {size.x / 2 + margin, size.y + margin, ahead + proud}}).Transformed(pose);
  }
};

float WallDepth(const Hole& hole, float direction, const Space& space, const Data& source, std::string_view name) {
  const Vec3 middle = hole.Point(kUp * hole.size.y / 2.0f);
  const auto depth = space.DistanceToSurface(middle, hole.Forward() * direction, kThickestWall);
  if (!depth || !space.IsAir(middle + hole.Forward() * direction * (*depth + kFrameProud))) {
    source.Fail("{} opens on nothing: it must lie in a wall, within {} of a hollow volume", name, kThickestWall);
  }
  return *depth;
}

void Cut(const Hole& hole, const Style& style, Space& space) {
  // A doorway's frame stands on the floor; a window's runs all round.
  const auto hasWallBelow = [&](float z) { return space.IsAir(hole.Point({0, -kFrameLayers[0].width, z})); };
  // It takes air on both sides, 0.3 below the foot, to make a window. A foot 1 above the floor has
  // it; one 0.2 above the floor counts as a doorway.
  const bool hasSill =
      !hole.isExit && hasWallBelow(hole.ahead + kFrameProud) && hasWallBelow(-hole.behind - kFrameProud);

  // With a frame the hollow reaches out as far as the lip, or the layers would close it off in
  // front of the wall.
  Volume volume{.body = hole.Body(0, 0, hole.framed ? kFrameProud : 0), .style = style.Plain(style.frame)};
  volume.floorLevel = hole.pose[3].y;
  if (hole.framed) {
    // These bodies are solid across the hole as well as round it. The hollow is added after them
    // to open up the middle.
    for (const auto& [width, proud] : kFrameLayers) {
      space.Add({.body = hole.Body(width, hasSill ? width : 0, proud), .solid = true, .style = volume.style});
    }
    if (!hasSill) volume.style.floor = style.threshold;
  } else {
    volume.style = style;
  }
  // Backwards is out of the cell, where the neighbour's half carries on.
  if (hole.isExit) volume.open = {-hole.Forward()};
  space.Add(std::move(volume));
}

void Glaze(const Hole& hole, const Style& style, Surfaces& surfaces) {
  // Halfway between the faces, not at the origin: 0.2 ahead and 0.4 behind give -0.1.
  const float z = (hole.ahead - hole.behind) / 2;
  const Polygon pane = Rectangle(hole.Point({0, hole.size.y / 2, z}), hole.Forward(), hole.size);
  surfaces.Draw(pane, style.glass);
  if (!style.glass.material->twoSided) surfaces.Draw(Reversed(pane), style.glass);
  surfaces.Collide(pane, style.glass);
  surfaces.Collide(Reversed(pane), style.glass);

  // A width of 6 needs 3 panes, so bars stand at -1 and 1. Up to 2.6 there is one pane and no bar.
  const int panes = static_cast<int>(std::ceil(hole.size.x / kWidestPane));
  for (int i = 1; i < panes; ++i) {
    const Vec3 foot(hole.size.x * i / panes - hole.size.x / 2, 0, z);
    surfaces.Draw(Convex::Bar(foot, foot + kUp * hole.size.y, kMullion).Transformed(hole.pose), style.frame);
  }
}

}  // namespace

void CutOpening(const Data& opening, Space& space, Surfaces& surfaces) {
  opening.AllowKeys({"at", "turn", "size", "glazed", "framed", "style"});
  Hole hole{.pose = PoseMatrix(Decode<Vec3>(opening.At("at")), DecodeOr(opening, "turn", Quat())),
            .size = DecodeOr(opening, "size", kDoorway),
            .framed = DecodeOr(opening, "framed", true)};
  if (hole.size.x <= 0 || hole.size.y <= 0) opening.Fail("a size must be greater than 0");
  // Both depths have to be measured before Cut, which turns the wall here into air.
  hole.behind = WallDepth(hole, -1, space, opening, "this opening");
  hole.ahead = WallDepth(hole, 1, space, opening, "this opening");

  const Style style = Decode<Style>(opening["style"]);
  Cut(hole, style, space);
  if (DecodeOr(opening, "glazed", false)) Glaze(hole, style, surfaces);
}

void CutExit(const Data& exit, const Data& room, const Style& style, Space& space) {
  exit.AllowKeys({"side"});
  const Data& side = exit.At("side");
  const Vec3 out = DirectionOf(Decode<Side>(side));
  if (out.y != 0) side.Fail("an exit is north, east, south or west");
  // The origin is on the side of the cell and z leads inwards, so only the depth ahead is
  // measured; Body starts at 0 instead of behind.
  Hole hole{.pose = PoseMatrix(out * kCellSize / 2.0f, LookRotation(-out)), .size = kDoorway, .isExit = true};
  hole.ahead = WallDepth(hole, 1, space, room, fmt::format("the {} exit", side.AsText()));
  Cut(hole, style, space);
}

}  // namespace kessfall::bake::rooms
