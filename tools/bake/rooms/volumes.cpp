/*
 * Turns one volume entry into a convex body and, later, into the ribs that stand against its
 * walls. The constructor shapes the body about the origin, where its sides line up with the axes,
 * and keeps the way into the room in pose_, which Build applies. BuildRibs needs a Space that
 * already holds the room's volumes, since it looks for solid behind each rib. Its results are
 * solid volumes, which take effect only if they are added after those.
 */
#include "bake/rooms/volumes.h"

#include <algorithm>

#include "bake/rooms/side.h"

namespace kessfall::bake::rooms {
namespace {

enum class Form { kBox, kVault, kRound };
enum class Run { kX, kZ };

constexpr auto EnumNames(Form) { return std::array{"box", "vault", "round"}; }
constexpr auto EnumNames(Run) { return std::array{"x", "z"}; }

// Odd, so that one facet lies flat at the crown: 9 over 180 degrees are 22.5 apart, and the fifth
// is at 90.
constexpr int kVaultFacets = 9;
constexpr int kRoundFacets = 16;
/// The wall that must be left between a pilaster and an opening, for the opening's frame.
constexpr float kRibClearance = 0.35f;

Bounds ReadBox(const Data& data) {
  Bounds box{Decode<Vec3>(data.At("min")), Decode<Vec3>(data.At("max"))};
  if (glm::any(glm::lessThanEqual(box.max, box.min))) data.Fail("\"max\" must be greater than \"min\" on every axis");
  return box;
}

Convex Slice(Convex body, const Vec3& center, const Vec3& axis, float width) {
  return body.Cut(Plane::Through(center + axis * width / 2.0f, axis))
      .Cut(Plane::Through(center - axis * width / 2.0f, -axis));
}

}  // namespace

VolumePlan::VolumePlan(const Data& data)
    : box_(Bounds::Around(Vec3(0), ReadBox(data).Size())), local_{.body = Convex(box_)} {
  data.AllowKeys(
      {"min", "max", "solid", "shape", "along", "corners", "rise", "turn", "open", "level", "finish", "style"});
  const Bounds placed = ReadBox(data);
  const Run run = DecodeOr(data, "along", box_.max.x > box_.max.z ? Run::kX : Run::kZ);
  along_ = run == Run::kX ? kRight : kForward;

  const float rise = DecodeOr(data, "rise", 0.0f);
  const Quat turn = DecodeOr(data, "turn", Quat());
  // Lifts each point in proportion to its way along the run. With a length of 10 and a rise of 2,
  // the ends move by -1 and +1; pose_ adds another 1, so the low end stays at its placed height
  // and the other is 2 higher.
  const Mat3 shear = Mat3(1) + glm::outerProduct(kUp * rise / glm::dot(box_.Size(), along_), along_);
  pose_ = PoseMatrix(placed.Center() + kUp * rise / 2.0f, turn) * Mat4(shear);

  Style& style = local_.style = Decode<Style>(data["style"]);
  if (data.Has("finish")) style = style.Plain(Decode<Finish>(data["finish"]));
  if (style.ribs && style.ribs->every <= style.ribs->width) data.Fail("ribs must be further apart than they are wide");
  // Bands and mouldings are level, so they could not follow a floor that slopes.
  if (rise != 0) {
    style.bands.clear();
    style.mouldings.clear();
  }
  local_.solid = DecodeOr(data, "solid", false);
  local_.floorLevel = DecodeOr(data, "level", placed.min.y);
  local_.wallTop = placed.max.y;
  for (const Side side : Decode<std::vector<Side>>(data["open"])) local_.open.push_back(DirectionOf(side));
  // Comes last, because it reads the style, the open sides and solid, and lowers wallTop.
  ShapeBody(data);
}

void VolumePlan::ShapeBody(const Data& data) {
  const Form form = DecodeOr(data, "shape", Form::kBox);
  const bool hasCeiling = !local_.solid && !std::ranges::count(local_.open, kUp);
  if (form == Form::kRound) {
    CutEllipse(Vec3(0), kRight * box_.max, kForward * box_.max, kRoundFacets, 360);
  } else if (form == Form::kVault) {
    const Vec3 across = glm::cross(kUp, along_) * box_.max;
    // A half circle where there is room for it, but at most a third of the full height. A box 4
    // wide and 3 high gets min(2, 1) = 1, so its walls end 2 above the floor.
    const float height = std::min(glm::length(across), box_.max.y * 2 / 3);
    CutEllipse(kUp * (box_.max.y - height), across, kUp * height, kVaultFacets, 180);
    local_.wallTop -= height;
  } else if (hasCeiling) {
    CutChamfers();
  }
  if (form == Form::kRound || local_.solid) local_.style.ribs.reset();
  CutCorners(DecodeOr(data, "corners", 0.0f));
  if (local_.body.Faces().empty()) data.Fail("the chamfers and corners leave nothing of this volume");
}

void VolumePlan::CutChamfers() {
  const float size = local_.style.chamfer;
  local_.wallTop -= size;
  for (const Side side : kWallSides) {
    const Vec3 out = DirectionOf(side);
    if (std::ranges::count(local_.open, out)) continue;
    // The slope starts size below the top of the wall and meets the ceiling size in from the wall.
    local_.body.Cut(Plane::Through((out + kUp) * box_.max - kUp * size, out + kUp));
  }
}

void VolumePlan::CutCorners(float size) {
  for (const Side side : kWallSides) {
    const Vec3 out = DirectionOf(side);
    // Turns from each wall to the corner beside it, so four walls give four different corners:
    // north gives north-east, east gives south-east.
    const Vec3 diagonal = out + glm::cross(kUp, out);
    local_.body.Cut(Plane::Through(diagonal * box_.max - out * size, diagonal));
  }
}

// A full round stops one step short of 360 degrees, where it would repeat its first cut; an arc
// takes in both of its ends.
void VolumePlan::CutEllipse(const Vec3& center, const Vec3& radiusA, const Vec3& radiusB, int facets, float degrees) {
  for (int i = 0; i < facets; ++i) {
    // Tangents, so that the shape touches its box with a flat face in the middle of each side.
    const float angle = glm::radians(degrees) * i / (degrees < 360 ? facets - 1 : facets);
    const Vec3 a = radiusA * std::cos(angle);
    const Vec3 b = radiusB * std::sin(angle);
    // Dividing by the squared radii gives the normal of an ellipse; a + b alone would tilt the
    // facets wherever the radii differ.
    local_.body.Cut(Plane::Through(center + a + b, a / glm::dot(radiusA, radiusA) + b / glm::dot(radiusB, radiusB)));
  }
}

Volume VolumePlan::Build() const {
  Volume volume = local_;
  volume.body = local_.body.Transformed(pose_);
  // Carried over as the normal of a plane, not as a direction, so that it still matches its face
  // after the shear.
  for (Vec3& way : volume.open) way = Plane{way}.Transformed(pose_).normal;
  return volume;
}

std::vector<Volume> VolumePlan::BuildRibs(const Space& space) const {
  std::vector<Volume> ribs;
  if (!local_.style.ribs) return ribs;
  for (const Vec3& axis : {kRight, kForward}) {
    const float length = glm::dot(box_.Size(), axis);
    // Whole bays only: a length of 10 with ribs every 3 gives 3 bays, so the ribs stand 3.33
    // apart, at -1.67 and 1.67.
    const int bays = std::max(1, RoundToInt(length / local_.style.ribs->every));
    const auto hasEndRib = [&](const Vec3& end) {
      return local_.style.ribs->atEnds && std::ranges::count(local_.open, end);
    };
    // An end rib is centred on the end itself, so slicing the body leaves half of it.
    for (int i = hasEndRib(-axis) ? 0 : 1; i < bays + hasEndRib(axis); ++i) {
      AddRib(space, axis * (length * i / bays - length / 2), axis, ribs);
    }
  }
  return ribs;
}

void VolumePlan::AddRib(const Space& space, const Vec3& center, const Vec3& axis, std::vector<Volume>& ribs) const {
  const Ribs& plan = *local_.style.ribs;
  Volume rib = local_;
  rib.solid = true;
  rib.open.clear();
  rib.style = local_.style.Plain(plan.finish);
  // Plain has dropped these; put back, they run round the pilasters too.
  rib.style.mouldings = local_.style.mouldings;

  const Convex surroundings = Slice(local_.body, center, axis, plan.width + 2 * kRibClearance);
  for (const Convex::Face& face : surroundings.Faces()) {
    const Vec3& out = face.plane.normal;
    const bool isCeiling = out.y > 1 - kSamePlace;
    const float depth = !isCeiling ? plan.depth : axis == along_ ? plan.beam : 0;
    // Leaves out the floor and the two cuts across the slice itself.
    const bool runsPast = std::abs(glm::dot(out, axis)) < kSamePlace && out.y > -kSamePlace;
    if (depth <= 0 || !runsPast || local_.IsOpen(face)) continue;

    // This face comes from the wider slice, so an opening within the clearance prevents the rib as
    // well.
    Polygon backing = face.polygon;
    for (Vec3& corner : backing) corner = pose_ * Vec4(corner, 1);
    if (!space.IsSolidBeyond(backing, face.plane.Transformed(pose_).normal)) continue;
    // The last cut keeps only the layer against the face: with a wall at 2 and a depth of 0.3,
    // what lies between 1.7 and 2.
    rib.body = Slice(local_.body, center, axis, plan.width).Cut({-out, depth - face.plane.offset}).Transformed(pose_);
    ribs.push_back(rib);
  }
}

}  // namespace kessfall::bake::rooms
