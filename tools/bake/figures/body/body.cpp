#include "bake/figures/body/body.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "bake/figures/body/hull.h"
#include "bake/figures/body/piece.h"
#include "bake/figures/rig/bones.h"
#include "platform/render/material.h"

namespace kessfall::bake {
namespace {

constexpr int kBuried = -1;
constexpr float kBuriedDepth = 0.018f;
constexpr float kJointRelief = 2.5f;     // In cells. Keeps rings of points where the skin bends.
constexpr float kBorderRelief = 0.7f;    // In cells. Keeps the corners of a patch on a flat surface.
constexpr size_t kSymmetrySampling = 7;  // Every this many points of a surface are compared with their mirror image.
constexpr float kSymmetryTolerance = 0.05f;  // In cells.
constexpr float kMiddleSnap = 0.1f;          // In cells: points this near x = 0 are put on it.
constexpr int kSymmetricFrom = 1000;         // Triangles.

// A simplified border between coatings runs straight from corner to corner, which turns a small round patch, such as
// an iris, into a hexagon. A share of a piece's triangles is kept back for the borders, to split the edges that bow out
// furthest from the true border for their length: those about a small patch, such as a pupil, come first, where a few
// corners show most. An edge is split where it strays beyond the tolerance, or bows out by more than the bend, which
// leaves a circle some 13 sides, unless it strays less than the floor.
constexpr float kBorderShare = 0.12f;
constexpr float kBorderTolerance = 0.1f;   // In cells.
constexpr float kBorderBend = 0.06f;       // Of the edge's length.
constexpr float kBorderBendFloor = 0.05f;  // In cells.
// A pass spends no more than this share of what is left, so that the edges it makes may be split again in the next
// one if they still bow out the most.
constexpr int kBorderPassShare = 3;
constexpr int kBorderSearchSteps = 6;

// Occlusion is judged by how free the space is at these distances from a point, in a few directions.
constexpr std::array kProbeDistances = {0.015f, 0.04f, 0.1f};
constexpr int kProbeDirections = 5;
constexpr float kProbeTilt = 45;
constexpr float kDarkestShade = 0.25f;

// A simplified surface is far coarser than the shape it stands for, so its corners take their normals from the shape
// itself, except where the shape has a crease of its own: there each face shares its normal only with those about the
// corner that meet it at less than the crease's angle. The shape's normal is found a quarter of a cell either side of
// the point, and a crease by looking a cell and a half around it.
constexpr float kGradientStep = 0.25f;
constexpr float kCreaseSearch = 1.5f;
constexpr int kCreaseSearchPoints = 6;

/// Which way the piece's surface faces at a point on it, or 0 where the field is too flat to tell.
Vec3 FieldNormal(const BodyPiece& piece, const Vec3& point) {
  const float step = kGradientStep * piece.cell;
  Vec3 gradient(0);
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 offset(0);
    offset[axis] = step;
    gradient[axis] = piece.Distance(point + offset) - piece.Distance(point - offset);
  }
  const float length = glm::length(gradient);
  return length > 1e-4f * step ? gradient / length : Vec3(0);
}

/// Whether the shape turns more sharply than the piece's crease angle near a point of its surface.
bool OnCrease(const BodyPiece& piece, const Vec3& point, const Vec3& normal) {
  if (normal == Vec3(0)) return true;
  const Quat facing = LookRotation(normal);
  for (int turn = 0; turn < kCreaseSearchPoints; ++turn) {
    const Vec3 way = facing * Euler(0, 0, turn * 360.0f / kCreaseSearchPoints) * kUp;
    const Vec3 nearby = FieldNormal(piece, point + way * kCreaseSearch * piece.cell);
    if (glm::dot(nearby, normal) < std::cos(glm::radians(piece.crease))) return true;
  }
  return false;
}

// A corner's colour stands for the surface half way to its neighbours, so soft tints are averaged over that much of it
// rather than taken at the corner alone, where a thin line would leave a dark spot on one corner and miss the next.
constexpr std::array kTintRings = {0.25f, 0.5f};  // As shares of the mean length of the corner's edges.
constexpr int kTintRingPoints = 6;

/// Whether a piece is the same either side of x = 0, as a head is: judged at some of the points of its surface.
bool IsSymmetric(const BodyPiece& piece, const Hull& surface, const std::function<int(const Vec3&)>& regionAt) {
  for (size_t point = 0; point < surface.points.size(); point += kSymmetrySampling) {
    const Vec3& place = surface.points[point];
    if (std::abs(piece.Distance(Mirrored(place)) - piece.Distance(place)) > kSymmetryTolerance * piece.cell) {
      return false;
    }
    if (regionAt(place) != regionAt(Mirrored(place))) return false;
  }
  return !surface.points.empty();
}

/// Adds the mirror image of every face, sharing the points that lie on x = 0.
void Mirror(Hull& surface) {
  std::map<uint32_t, uint32_t> opposite;
  const auto mirrored = [&](uint32_t point) {
    if (surface.points[point].x == 0) return point;
    const auto [found, isNew] = opposite.try_emplace(point);
    if (isNew) found->second = surface.AddPoint(Mirrored(surface.points[point]));
    return found->second;
  };
  for (size_t face = 0, count = surface.faces.size(); face < count; ++face) {
    const Hull::Face& one = surface.faces[face];
    const Hull::Face other{{mirrored(one.corners[0]), mirrored(one.corners[2]), mirrored(one.corners[1])}, one.region};
    surface.faces.push_back(other);
  }
}

/// Splits the edges between coatings that stray furthest from the true border at it, until `spare` more faces are
/// spent or none strays further than the tolerance. Answers what is left of `spare`.
int RefineBorders(Hull& surface, const BodyPiece& piece, const std::function<int(const Vec3&)>& regionAt, int spare,
                  bool symmetric) {
  const auto onSurface = [&](Vec3 point) {
    for (int step = 0; step < 2; ++step) point -= FieldNormal(piece, point) * piece.Distance(point);
    return point;
  };
  struct Split {
    float stray;
    float bend;  ///< The stray against the edge's length.
    uint32_t from, to;
    std::array<size_t, 2> faces;
    Vec3 point;
  };
  while (spare >= 2) {
    std::map<std::pair<uint32_t, uint32_t>, std::vector<size_t>> edges;
    for (size_t face = 0; face < surface.faces.size(); ++face) {
      const auto& corners = surface.faces[face].corners;
      for (int corner = 0; corner < 3; ++corner) {
        edges[std::minmax(corners[corner], corners[(corner + 1) % 3])].push_back(face);
      }
    }
    std::vector<Split> splits;
    for (const auto& [edge, around] : edges) {
      if (around.size() != 2) continue;
      const Hull::Face &one = surface.faces[around[0]], &other = surface.faces[around[1]];
      if (one.region == other.region) continue;
      const Vec3 from = surface.points[edge.first], to = surface.points[edge.second];
      const Vec3 normal = surface.AreaNormal(one) + surface.AreaNormal(other);
      Vec3 across = glm::cross(normal, to - from);
      if (glm::length(across) == 0) continue;
      across = glm::normalize(across);
      // `across` points into `one`, whose region the search looks for.
      const uint32_t third = one.corners[0] + one.corners[1] + one.corners[2] - edge.first - edge.second;
      if (glm::dot(surface.points[third] - from, across) < 0) across = -across;
      const Vec3 middle = (from + to) / 2.0f;
      const float reach = glm::distance(from, to) / 2;
      const auto regionOf = [&](float offset) { return regionAt(onSurface(middle + across * offset)); };
      const auto inside = [&](float offset) { return regionOf(offset) == one.region; };
      // A small patch may lie wholly within the reach, so nearer points are tried as well.
      float outer = 0, inner = 0;
      for (float share = 1; share > 0.2f && (outer == 0 || inner == 0); share /= 2) {
        if (outer == 0 && regionOf(-reach * share) == other.region) outer = -reach * share;
        if (inner == 0 && inside(reach * share)) inner = reach * share;
      }
      if (outer == 0 || inner == 0) continue;
      for (int step = 0; step < kBorderSearchSteps; ++step) {
        const float half = (outer + inner) / 2;
        (inside(half) ? inner : outer) = half;
      }
      const float offset = (outer + inner) / 2;
      const Vec3 point = onSurface(middle + across * offset);
      if (symmetric && point.x < kMiddleSnap * piece.cell) continue;
      splits.push_back(
          {std::abs(offset), std::abs(offset) / (2 * reach), edge.first, edge.second, {around[0], around[1]}, point});
    }
    std::ranges::sort(splits, std::greater{}, &Split::bend);
    std::vector<bool> taken(surface.faces.size());
    bool split = false;
    int allowance = std::max(2, spare / kBorderPassShare / 2 * 2);
    for (const Split& each : splits) {
      if (spare < 2 || allowance < 2) break;
      const bool strays = each.stray >= kBorderTolerance * piece.cell;
      const bool bends = each.bend >= kBorderBend && each.stray >= kBorderBendFloor * piece.cell;
      if (!strays && !bends) continue;
      if (taken[each.faces[0]] || taken[each.faces[1]]) continue;
      const uint32_t point = surface.AddPoint(each.point);
      for (const size_t face : each.faces) {
        taken[face] = true;
        auto corners = surface.faces[face].corners;
        const auto startsOnTheEdge = [&] {
          return (corners[0] == each.from && corners[1] == each.to) ||
                 (corners[0] == each.to && corners[1] == each.from);
        };
        while (!startsOnTheEdge()) std::ranges::rotate(corners, corners.begin() + 1);
        surface.faces[face].corners = {corners[0], point, corners[2]};
        surface.faces.push_back({{point, corners[1], corners[2]}, surface.faces[face].region});
      }
      spare -= 2;
      allowance -= 2;
      split = true;
    }
    if (!split) break;
  }
  return spare;
}

Hull Sculpt(const BodyPiece& piece, const std::vector<BodyPiece>& pieces) {
  std::vector<const BodyPiece*> covering;
  for (const BodyPiece& other : pieces) {
    if (std::ranges::count(other.covers, piece.name) > 0) covering.push_back(&other);
  }
  Hull surface = MeshField([&](const Vec3& point) { return piece.Distance(point); }, piece.Extent(), piece.cell);
  const std::function<int(const Vec3&)> regionAt = [&](const Vec3& point) {
    const auto buries = [&](const BodyPiece* cover) { return cover->DistanceToEither(point) < -kBuriedDepth; };
    return std::ranges::any_of(covering, buries) ? kBuried : piece.CoatingAt(point);
  };
  // A fine piece that is the same either side, as a head is, is simplified on one side and mirrored, so that it stays
  // so: the simplifier's choices differ from side to side, and a long face on one cheek alone reads as a fold of skin.
  // A coarse one, such as a cap's peak, keeps its few triangles for its shape rather than for the line down its middle.
  const bool symmetric = piece.triangles >= kSymmetricFrom && IsSymmetric(piece, surface, regionAt);
  // Points near the middle are put on it before it is cut, so that the cut makes no points beside them.
  const auto snap = [&] {
    for (Vec3& point : surface.points) {
      if (std::abs(point.x) < kMiddleSnap * piece.cell) point.x = 0;
    }
  };
  if (symmetric) snap();
  CutIntoRegions(surface, regionAt);
  if (symmetric) {
    DropLeftHalf(surface);
    snap();
  }
  // What lies buried goes first, so that all of the piece's triangles are spent where it shows: under a helmet, on the
  // face. The edge that it leaves is kept as a border between coatings is.
  std::erase_if(surface.faces, [](const Hull::Face& face) { return face.region == kBuried; });
  const int faces = symmetric ? piece.triangles / 2 : piece.triangles;
  const int spare = piece.coatings.size() > 1 ? static_cast<int>(std::floor(faces * kBorderShare / 2)) * 2 : 0;
  const auto relief = [&](const Vec3& point, bool onBorder) {
    float rigidity = 0;
    for (const float weight : piece.BoneWeights(point)) rigidity += weight * weight;
    return ((1 - rigidity) * kJointRelief + (onBorder ? kBorderRelief : 0)) * piece.cell;
  };
  const Hull whole = spare > 0 ? surface : Hull{};
  Simplify(surface, faces - spare, relief);
  const int spent = spare - RefineBorders(surface, piece, regionAt, spare, symmetric);
  // The borders' share that they didn't need goes back to the shape.
  if (spent < spare) {
    surface = whole;
    Simplify(surface, faces - spent, relief);
    RefineBorders(surface, piece, regionAt, spent, symmetric);
  }
  if (symmetric) Mirror(surface);
  return surface;
}

/// The share of the light that reaches a point of the figure as modelled.
float Shade(const std::vector<BodyPiece>& pieces, const Vec3& point, const Vec3& normal) {
  const Quat facing = LookRotation(normal);
  float open = 0;
  for (int turn = 0; turn < kProbeDirections; ++turn) {
    const Vec3 direction = facing * Euler(0, 0, turn * 360.0f / kProbeDirections) * Yaw(kProbeTilt) * kForward;
    for (const float distance : kProbeDistances) {
      float free = kInfinity;
      for (const BodyPiece& piece : pieces) free = std::min(free, piece.DistanceToEither(point + direction * distance));
      open += Clamp01(free / (distance * glm::dot(direction, normal)));
    }
  }
  open /= kProbeDirections * kProbeDistances.size();
  return Lerp(kDarkestShade, 1.0f, open * open);
}

/// Textures are laid on along the axis that a face looks along most.
Vec2 Projected(const Vec3& point, const Vec3& normal) {
  const Vec3 facing = glm::abs(normal);
  if (facing.y > std::max(facing.x, facing.z)) return {point.x, point.z};
  return {facing.x > facing.z ? point.z : point.x, -point.y};
}

/// Turns one sculpted piece into finished triangles.
class Dresser {
 public:
  Dresser(const BodyPiece& piece, const std::vector<BodyPiece>& pieces)
      : piece_(piece), surface_(Sculpt(piece, pieces)) {
    for (const Hull::Face& face : surface_.faces) {
      for (int corner = 0; corner < 3; ++corner) {
        Point& point = points_[face.corners[corner]];
        point.faceNormals.push_back(surface_.AreaNormal(face));
        point.edges +=
            glm::distance(surface_.points[face.corners[corner]], surface_.points[face.corners[(corner + 1) % 3]]) +
            glm::distance(surface_.points[face.corners[corner]], surface_.points[face.corners[(corner + 2) % 3]]);
      }
    }
    const std::vector<Vec3> normals = surface_.PointNormals();
    for (auto& [index, point] : points_) {
      const Vec3& place = surface_.points[index];
      point.fieldNormal = FieldNormal(piece, place);
      if (OnCrease(piece, place, point.fieldNormal)) point.fieldNormal = Vec3(0);
      const Vec3 normal = point.fieldNormal == Vec3(0) ? normals[index] : point.fieldNormal;
      point.shade = Shade(pieces, place, normal);
      point.skin = StrongestBones(piece.BoneWeights(place));
      point.tintSamples = {place};
      const Quat facing = LookRotation(normal);
      const float reach = point.edges / (2 * static_cast<float>(point.faceNormals.size()));
      for (const float ring : kTintRings) {
        for (int turn = 0; turn < kTintRingPoints; ++turn) {
          const Vec3 way = facing * Euler(0, 0, (turn + ring) * 360.0f / kTintRingPoints) * kUp;
          point.tintSamples.push_back(place + way * reach * ring);
        }
      }
    }
  }

  void AddTo(SkinnedMeshBuilder& mesh, const Skeleton& skeleton) const {
    for (const Hull::Face& face : surface_.faces) {
      if (surface_.AreaNormal(face) == Vec3(0)) continue;
      const std::string& material = piece_.coatings[face.region].material;
      std::array triangle{Corner(face, 0), Corner(face, 1), Corner(face, 2)};
      mesh.Add(material, triangle);
      if (!piece_.twin) continue;
      for (auto& [vertex, skin] : triangle) {
        vertex.position = Mirrored(vertex.position);
        vertex.normal = Mirrored(vertex.normal);
        for (int slot = 0; slot < 4; ++slot) skin.bones[slot] = OppositeBone(skeleton, skin.bones[slot]);
      }
      std::ranges::reverse(triangle);
      mesh.Add(material, triangle);
    }
  }

 private:
  struct Point {
    std::vector<Vec3> faceNormals;
    Vec3 fieldNormal{0};  ///< The shape's, or 0 on a crease.
    float edges = 0;      ///< The lengths of the edges of its faces that meet at it, twice each.
    std::vector<Vec3> tintSamples;
    float shade = 1;
    SkinWeights skin;
  };

  SkinnedVertex Corner(const Hull::Face& face, int corner) const {
    const Point& point = points_.at(face.corners[corner]);
    const Vec3& position = surface_.points[face.corners[corner]];
    const Vec3 own = glm::normalize(surface_.AreaNormal(face));
    // Neighbouring faces of a smooth surface lay the texture on along the same axis, and change it along one line
    // rather than from face to face where the surface turns between two axes.
    Vec3 facing(0);
    for (const uint32_t each : face.corners) facing += points_.at(each).fieldNormal;
    if (glm::dot(facing, own) <= 0) facing = own;
    Vec3 normal = point.fieldNormal;
    if (normal == Vec3(0)) {
      for (const Vec3& other : point.faceNormals) {
        if (glm::dot(own, other) >= std::cos(glm::radians(piece_.crease)) * glm::length(other)) normal += other;
      }
      normal = glm::normalize(normal);
    }
    const Coating& coating = piece_.coatings[face.region];
    Vec3 tinted(0);
    for (const Vec3& sample : point.tintSamples) tinted += Vec3(piece_.Tinted(coating.color, sample).ToLinear());
    const Vec3 light = tinted / static_cast<float>(point.tintSamples.size()) * point.shade;
    const Color color = Color::FromLinear(Vec4(light, 1));
    return {{.position = position,
             .normal = normal,
             .uv = Projected(position, facing) / Content::Get<Material>(coating.material)->tileSize,
             .color = Pixel(glm::round(Vec4(color.r, color.g, color.b, 1) * 255.0f))},
            point.skin};
  }

  const BodyPiece& piece_;
  Hull surface_;
  std::map<uint32_t, Point> points_;
};

}  // namespace

void AddBody(const Data& data, const Skeleton& skeleton, SkinnedMeshBuilder& mesh) {
  std::vector<BodyPiece> pieces;
  for (const Data& piece : data.Entries()) {
    pieces.emplace_back(piece, skeleton);
    for (const Data& covered : piece["covers"].Items()) {
      if (!data.Has(covered.AsText())) covered.Fail("unknown piece \"{}\"", covered.AsText());
    }
  }
  for (const BodyPiece& piece : pieces) Dresser(piece, pieces).AddTo(mesh, skeleton);
}

}  // namespace kessfall::bake
