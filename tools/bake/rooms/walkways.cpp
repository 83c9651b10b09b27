/*
 * Builds stairs, catwalks and railings from room data, each drawn in detail and given a simpler
 * shape to collide with. BuildStairs checks its numbers before it makes a Flight, which relies on
 * a height and a length above zero. Flight works in its own space, and its pose carries the
 * results into the room. Stairs and catwalks hand their edges to DrawRailing, which BuildRailing
 * also uses for a path of its own.
 */
#include "bake/rooms/walkways.h"

#include <algorithm>

#include "bake/geometry/solids.h"
#include "bake/rooms/side.h"
#include "bake/rooms/style.h"

namespace kessfall::bake::rooms {
namespace {

constexpr float kRailHeight = 1.6f;
constexpr float kRailRadius = 0.055f;
constexpr int kRailSides = 6;
constexpr float kPostSpacing = 2.2f;
constexpr float kRiser = 0.28f;
constexpr float kSteepestStairs = 42;
constexpr float kJoistSpacing = 1.6f;
const Vec2 kGirder{0.14f, 0.36f};
const Vec2 kJoist{0.08f, 0.16f};
const Vec2 kNosing{0.12f, 0.06f};

enum class Hand { kLeft, kRight };

constexpr auto EnumNames(Hand) { return std::array{"left", "right"}; }

// Rounds up, so no piece is longer than the limit, and gives at least 1. A height of 1 with risers
// of at most 0.28 gives 3.57, so 4 risers of 0.25.
int PiecesIn(float length, float longest) { return std::max(1, static_cast<int>(std::ceil(length / longest))); }

void DrawRailing(const std::vector<Vec3>& path, const Style& style, Surfaces& surfaces) {
  MeshBuilder tubes;
  const auto tube = [&](const Vec3& from, const Vec3& to, float thickness) {
    tubes.Add(Pipe({from, to}, kRailRadius * thickness, kRailSides), style.railing);
  };
  const Vec3 top = kUp * kRailHeight;
  for (size_t i = 1; i < path.size(); ++i) {
    const Vec3 &from = path[i - 1], &to = path[i];
    // The top rail reaches one radius past its ends, which fills the notch where two stretches
    // meet at a corner.
    const Vec3 overhang = Normalized(to - from) * kRailRadius;
    tube(from + top - overhang, to + top + overhang, 1);
    tube(from + top / 2.0f, to + top / 2.0f, 0.6f);
    const int bays = PiecesIn(Distance(from, to), kPostSpacing);
    // The first post of a later stretch is the last one of the stretch before, so only the first
    // stretch draws it.
    for (int post = i == 1 ? 0 : 1; post <= bays; ++post) {
      const Vec3 foot = Lerp(from, to, static_cast<float>(post) / bays);
      tube(foot, foot + top, 0.85f);
    }
    // One flat sheet from the path up to the top rail stops things, instead of the thin tubes. It
    // is added facing both ways, so that it works from either side.
    const Polygon barrier = {from + top, to + top, to, from};
    surfaces.Collide(barrier, style.railing);
    surfaces.Collide(Reversed(barrier), style.railing);
  }
  surfaces.Draw(tubes.Build());
}

void DrawDeck(const Polygon& deck, const Style& style, Surfaces& surfaces) {
  surfaces.Draw(deck, style.deck);
  // A material that shows from one side only would leave the deck invisible from below.
  if (!style.deck.material->twoSided) surfaces.Draw(Reversed(deck), style.deck);
}

/// A straight flight. Its own space has the middle of its foot at the origin, and it climbs along z.
class Flight {
 public:
  // The pose turns z to the horizontal part of the climb, so a flight must not be vertical; the
  // limit on steepness in BuildStairs rules that out.
  Flight(const Vec3& bottom, const Vec3& top, float width)
      : pose_(PoseMatrix(bottom, LookRotation(Flattened(top - bottom)))),
        half_(width / 2),
        height_(top.y - bottom.y),
        length_(glm::length(Flattened(top - bottom))),
        risers_(PiecesIn(height_, kRiser)) {}

  /// What one really walks on: a slope through the middle of the treads.
  Convex Wedge() const {
    // The plane holds both the foot and the top edge, since length * height - height * length is
    // 0, and takes away the half of the box above the slope.
    return Convex({{-half_, 0, 0}, {half_, height_, length_}})
        .Cut(Plane::Through(Vec3(0), {0, length_, -height_}))
        .Transformed(pose_);
  }

  Polygon Slope() const { return Across({0, 0}, {height_, length_}); }

  // Runs from foot to top along the slope, not along the steps, so a railing on it climbs evenly.
  std::vector<Vec3> Edge(Hand hand, float inset) const {
    const float x = (hand == Hand::kLeft ? -1 : 1) * (half_ - inset);
    return {Point(x, 0, 0), Point(x, height_, length_)};
  }

  void DrawSolidSteps(const Style& style, Surfaces& surfaces) const {
    for (int i = 1; i <= risers_; ++i) {
      const auto [y, front, back] = Tread(i);
      surfaces.Draw(Across({y, front}, {y, back}), style.steps);
      surfaces.Draw(Across({y - height_ / risers_, front}, {y, front}), style.steps);
      const auto side = [&](float x) {
        // Each side reaches down to the height of the foot, so together they close the flank under
        // the treads.
        return Polygon{Point(x, y, front), Point(x, y, back), Point(x, 0, back), Point(x, 0, front)};
      };
      surfaces.Draw(side(half_), style.steps);
      surfaces.Draw(Reversed(side(-half_)), style.steps);
      surfaces.Draw(Nosing(i), style.threshold);
    }
    // The upright back. The top is given as its near end, which turns it away from the steps.
    surfaces.Draw(Across({height_, length_}, {0, length_}), style.steps);
  }

  void DrawOpenSteps(const Style& style, Surfaces& surfaces) const {
    for (int i = 1; i <= risers_; ++i) {
      const auto [y, front, back] = Tread(i);
      DrawDeck(Across({y, front}, {y, back}), style, surfaces);
      surfaces.Draw(Nosing(i), style.steelwork);
    }
    for (const Hand hand : {Hand::kLeft, Hand::kRight}) {
      // Half a girder in from the side, so that its outer face is flush with the ends of the
      // treads.
      const std::vector<Vec3> edge = Edge(hand, kGirder.x / 2);
      surfaces.Draw(Convex::Bar(edge[0], edge[1], kGirder), style.steelwork);
    }
  }

 private:
  Vec3 Point(float x, float y, float z) const { return pose_ * Vec4(x, y, z, 1); }

  /// The full width between two (y, z) points.
  Polygon Across(const Vec2& near, const Vec2& far) const {
    // Swapping near and far reverses the polygon, so the order of the arguments decides which way
    // it faces.
    return {Point(-half_, far.x, far.y), Point(half_, far.x, far.y), Point(half_, near.x, near.y),
            Point(-half_, near.x, near.y)};
  }

  /// Its height, its front and its back.
  std::array<float, 3> Tread(int number) const {
    const float going = length_ / risers_;
    // Treads are shifted by half a step, so that the slope passes through their middles. With a
    // height of 1, a length of 2 and 4 risers, tread 1 is at height 0.25 and reaches from 0.25 to
    // 0.75; at its middle, 0.5, the slope is 0.25 high too. The last tread is cut to half where
    // the flight ends.
    return {height_ * number / risers_, going * (number - 0.5f), std::min(going * (number + 0.5f), length_)};
  }

  Convex Nosing(int number) const {
    constexpr float kProud = 0.015f;
    const auto [y, front, back] = Tread(number);
    // The strip stands out by kProud above the tread and in front of it, and stops as far short of
    // the sides. Faces in the same plane as those of the step would flicker.
    const Vec2 center(y + kProud - kNosing.y / 2, front - kProud + kNosing.x / 2);
    return Convex::Bar(Point(kProud - half_, center.x, center.y), Point(half_ - kProud, center.x, center.y), kNosing);
  }

  Mat4 pose_;
  float half_;
  float height_;
  float length_;
  // Worked out from height_ in the constructor, so it has to be declared after it.
  int risers_;
};

}  // namespace

void BuildStairs(const Data& stairs, Surfaces& surfaces) {
  stairs.AllowKeys({"bottom", "top", "width", "ramp", "open", "railings", "style"});
  const Vec3 bottom = Decode<Vec3>(stairs.At("bottom")), top = Decode<Vec3>(stairs.At("top"));
  const float width = stairs.At("width").AsFloat();
  if (top.y <= bottom.y || width <= 0) stairs.Fail("stairs need a width, and a top that is higher than their bottom");
  // The angle above the horizontal: a climb of 1 over a length of 1 is 45 degrees and fails.
  if (90 - Angle(top - bottom, kUp) > kSteepestStairs)
    stairs.Fail("nobody can climb more than {} degrees", kSteepestStairs);

  const Style style = Decode<Style>(stairs["style"]);
  const Flight flight(bottom, top, width);
  if (DecodeOr(stairs, "open", false)) {
    flight.DrawOpenSteps(style, surfaces);
    // Things move on the smooth slope, not on the steps. It has no thickness, so it needs a side
    // that faces down as well.
    surfaces.Collide(flight.Slope(), style.deck);
    surfaces.Collide(Reversed(flight.Slope()), style.deck);
  } else {
    // Only closed stairs get here, so "ramp" has no effect on open ones. A ramp is drawn as the
    // very wedge that it collides with.
    DecodeOr(stairs, "ramp", false) ? surfaces.Draw(flight.Wedge(), style.steps)
                                    : flight.DrawSolidSteps(style, surfaces);
    surfaces.Collide(flight.Wedge(), style.steps);
  }
  for (const Hand hand : Decode<std::vector<Hand>>(stairs["railings"])) {
    DrawRailing(flight.Edge(hand, kGirder.x / 2), style, surfaces);
  }
}

void BuildCatwalk(const Data& catwalk, Surfaces& surfaces) {
  catwalk.AllowKeys({"min", "max", "railings", "style"});
  const Bounds deck{Decode<Vec3>(catwalk.At("min")), Decode<Vec3>(catwalk.At("max"))};
  const Vec3 size = deck.Size();
  if (size.y != 0 || size.x <= 0 || size.z <= 0)
    catwalk.Fail("\"max\" must be north-east of \"min\", and level with it");
  const Style style = Decode<Style>(catwalk["style"]);
  // Stops at the inner faces of the girders, whose tops lie level with it and form the rim.
  DrawDeck(Rectangle(deck.Center(), kUp, {size.x - 2 * kGirder.x, size.z - 2 * kGirder.x}), style, surfaces);
  // One box as deep as the girders stands for deck, girders and joists together.
  surfaces.Collide(Convex({deck.min - kUp * kGirder.y, deck.max}), style.deck);

  // Half the size less half a girder, which leads to the middle line of the girders; the railings
  // stand on it too.
  const Vec3 inner = (size - Flattened(Vec3(kGirder.x))) / 2.0f;
  const auto railings = Decode<std::vector<Side>>(catwalk["railings"]);
  for (const Side side : kWallSides) {
    const Vec3 out = DirectionOf(side), along = glm::cross(kUp, out);
    const Vec3 from = deck.Center() + (out - along) * inner, to = deck.Center() + (out + along) * inner;
    // Each girder fills one corner, so that no two overlap.
    const Vec3 shift = (along * kGirder.x - kUp * kGirder.y) / 2.0f;
    surfaces.Draw(Convex::Bar(from + shift, to + shift, kGirder), style.steelwork);
    if (std::ranges::count(railings, side)) DrawRailing({from, to}, style, surfaces);
  }

  const Vec3 along = size.x > size.z ? kRight : kForward, across = glm::cross(kUp, along) * inner;
  // Joists span the shorter way. A length of 7 gives 4.375, so 5 bays and 4 joists 1.4 apart; the
  // girders take the two ends.
  const int bays = PiecesIn(glm::dot(size, along), kJoistSpacing);
  for (int i = 1; i < bays; ++i) {
    // With its middle 0.7 of its height down, a joist has its top 0.032 below the deck, clear of
    // the deck's own plane.
    const Vec3 middle = deck.Center() + along * size * (static_cast<float>(i) / bays - 0.5f) - kUp * kJoist.y * 0.7f;
    surfaces.Draw(Convex::Bar(middle - across, middle + across, kJoist), style.steelwork);
  }
}

void BuildRailing(const Data& railing, Surfaces& surfaces) {
  railing.AllowKeys({"path", "style"});
  const auto path = Decode<std::vector<Vec3>>(railing.At("path"));
  // A repeated point would leave a stretch without a direction for the overhang in DrawRailing.
  if (path.size() < 2 || std::ranges::adjacent_find(path) != path.end()) {
    railing.Fail("a path needs at least two points, each different from the one before");
  }
  DrawRailing(path, Decode<Style>(railing["style"]), surfaces);
}

}  // namespace kessfall::bake::rooms
