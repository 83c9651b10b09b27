#include "bake/rooms/room_model.h"

#include <algorithm>

#include "bake/rooms/openings.h"
#include "bake/rooms/shell.h"
#include "bake/rooms/side.h"
#include "bake/rooms/volumes.h"
#include "bake/rooms/walkways.h"

namespace kessfall::bake::rooms {
namespace {

/// The heights between which a neighbouring room is sure to be.
constexpr float kStoreyHeight = 4.8f;
/// Keeps a sign or a stain from flickering against what it is on.
constexpr float kPictureLift = 0.015f;

void CheckInCell(const Volume& volume, const Data& source) {
  const Bounds& extent = volume.body.Extent();
  if (volume.solid || extent.min.y >= kStoreyHeight || extent.max.y <= 0) return;
  if (std::max({-extent.min.x, extent.max.x, -extent.min.z, extent.max.z}) > kCellSize / 2 + kSamePlace) {
    source.Fail("this volume leaves the cell at floor level: x and z must stay within {}", kCellSize / 2);
  }
}

Space Excavate(const Data& blueprint, const Style& style, Surfaces& surfaces) {
  Space space;
  std::vector<VolumePlan> plans;
  for (const Data& data : blueprint["volumes"].Items()) {
    Volume volume = plans.emplace_back(data).Build();
    if (!blueprint["exits"].Items().empty()) CheckInCell(volume, data);
    space.Add(std::move(volume));
  }
  for (const Data& opening : blueprint["openings"].Items()) CutOpening(opening, space, surfaces);
  for (const Data& exit : blueprint["exits"].Items()) CutExit(exit, blueprint, style, space);
  for (const VolumePlan& plan : plans) {
    for (Volume& rib : plan.BuildRibs(space)) space.Add(std::move(rib));
  }
  return space;
}

/// How far a part reaches behind its origin. What is made for a wall may bite into it a little.
float DepthBehind(Data part, const Props& props) {
  constexpr float kBite = 0.1f;
  for (const char* key : {"against", "at", "count", "spin", "mirror"}) part.Remove(key);
  const float depth = -props.Build(part).mesh.bounds.min.z;
  return depth > kBite ? depth : 0;
}

/// Carries out a part's `against`: moves it that way until it meets the room, and turns it away from a wall.
Data Mounted(Data part, const Space& space, const Props& props) {
  if (!part.Has("against")) return part;
  const Vec3 way = DirectionOf(Decode<Side>(part["against"]));
  Vec3 at = Decode<Vec3>(part.At("at"));
  // Something that stands on the floor still has to find the wall.
  const Vec3 start = at + kUp * (way.y > 0 ? -kPictureLift : kPictureLift);
  const auto distance = space.DistanceToSurface(start, way, kInfinity);
  if (!distance) part["against"].Fail("there is nothing that way to put this against");
  at = way.y == 0 ? at + way * (*distance - DepthBehind(part, props)) : start + way * *distance;

  const bool isFlat = part.Has("picture") || part.Has("plate");
  const Quat turn = DecodeOr(part, "turn", Quat());
  if (way.y == 0) part.Set("turn", Encode(LookRotation(-way) * turn));
  if (way.y != 0 && isFlat) part.Set("turn", Encode(turn * LookRotation(-way, kForward)));
  part.Set("at", Encode(isFlat ? at - way * kPictureLift : at));
  part.Remove("against");
  return part;
}

}  // namespace

RoomModel BuildRoom(const Data& blueprint, const Props& props) {
  const Style style = Decode<Style>(blueprint["style"]);
  Surfaces surfaces;
  const Space space = Excavate(blueprint, style, surfaces);
  BuildShell(space, surfaces);
  for (const Data& stairs : blueprint["stairs"].Items()) BuildStairs(stairs, surfaces);
  for (const Data& catwalk : blueprint["catwalks"].Items()) BuildCatwalk(catwalk, surfaces);
  for (const Data& railing : blueprint["railings"].Items()) BuildRailing(railing, surfaces);

  Data parts = Data::List();
  for (const Data& part : blueprint["props"].Items()) parts.Append(Mounted(part, space, props));
  const Model furniture = props.Build(parts);
  surfaces.Draw(furniture.mesh);
  for (const CollisionBox& box : furniture.boxes) {
    const Convex body(Bounds::Around(Vec3(0), glm::max(box.size, kPictureLift)));
    surfaces.Collide(body.Transformed(PoseMatrix(box.center, box.rotation)), style.wall);
  }
  return {surfaces.Seen(), surfaces.Collision(), furniture.lights};
}

}  // namespace kessfall::bake::rooms
