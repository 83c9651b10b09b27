/*
 * Edits an indexed triangle surface in place: cuts it along region borders, trims it at x = 0 and
 * thins it out. The cutting functions take the whole face list, append new points and push the
 * resulting faces back, so existing point indices stay valid and points that no face uses may
 * remain. New points on an edge are looked up by its two ends, which lets neighbouring faces share
 * them and keeps the surface free of cracks. `Simplify` relies on the regions that the faces carry
 * by then.
 */
#include "bake/figures/body/hull.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <map>
#include <utility>

namespace kessfall::bake {
namespace {

constexpr int kBorderSearchSteps = 4;

}  // namespace

uint32_t Hull::AddPoint(const Vec3& point) {
  points.push_back(point);
  return points.size() - 1;
}

Vec3 Hull::AreaNormal(const Face& face) const {
  const auto [a, b, c] = face.corners;
  return glm::cross(points[b] - points[a], points[c] - points[a]);
}

// Sums unnormalized face normals, so large faces count for more. A point without faces, or whose
// normals cancel out, gets `kUp` instead of a division by 0.
std::vector<Vec3> Hull::PointNormals() const {
  std::vector<Vec3> normals(points.size());
  for (const Face& face : faces) {
    for (const uint32_t corner : face.corners) normals[corner] += AreaNormal(face);
  }
  for (Vec3& normal : normals) normal = normal == Vec3(0) ? kUp : glm::normalize(normal);
  return normals;
}

void CutIntoRegions(Hull& surface, const std::function<int(const Vec3&)>& regionAt) {
  // Holds the regions of the original points only. Points added later have no entry, so `crossing`
  // and `add` must be given original corners as ends and owners.
  std::vector<int> regions;
  regions.reserve(surface.points.size());
  for (const Vec3& point : surface.points) regions.push_back(regionAt(point));

  std::map<std::pair<uint32_t, uint32_t>, uint32_t> crossings;
  const auto crossing = [&](uint32_t a, uint32_t b) {
    const auto [found, isNew] = crossings.try_emplace(std::minmax(a, b));
    if (!isNew) return found->second;
    Vec3 near = surface.points[a], far = surface.points[b];
    // Each step halves the stretch that holds the border, leaving 1/16 of the edge. With a border
    // at 0.3 of the edge, near and far end at 0.25 and 0.3125, and the point lands at 0.28125.
    for (int step = 0; step < kBorderSearchSteps; ++step) {
      const Vec3 middle = (near + far) / 2.0f;
      (regionAt(middle) == regions[a] ? near : far) = middle;
    }
    return found->second = surface.AddPoint((near + far) / 2.0f);
  };

  for (Hull::Face face : std::exchange(surface.faces, {})) {
    const auto add = [&](uint32_t owner, uint32_t second, uint32_t third) {
      surface.faces.push_back({{owner, second, third}, regions[owner]});
    };
    // Turn the face until the two corners that agree, if any do, come last.
    auto& [a, b, c] = face.corners;
    // Rotating, unlike swapping, keeps the winding. Two turns reach every case: regions 1, 1, 2
    // become 1, 2, 1 and then 2, 1, 1.
    for (int turn = 0; turn < 2 && regions[b] != regions[c]; ++turn) std::ranges::rotate(face.corners, &b);
    if (regions[a] == regions[b] && regions[b] == regions[c]) {
      add(a, b, c);
      continue;
    }
    const uint32_t ab = crossing(a, b), ca = crossing(c, a);
    // The lone corner `a` keeps a triangle; if the others agree, the four-sided rest is split in
    // two.
    add(a, ab, ca);
    if (regions[b] == regions[c]) {
      add(b, c, ca);
      add(b, ca, ab);
    } else {
      const uint32_t bc = crossing(b, c);
      add(b, bc, ab);
      add(c, ca, bc);
      // The three borders meet in the middle, rather than one region reaching across to the far crossing.
      const uint32_t middle = surface.AddPoint((surface.points[ab] + surface.points[bc] + surface.points[ca]) / 3.0f);
      surface.faces.push_back({{ab, bc, middle}, regions[b]});
      surface.faces.push_back({{bc, ca, middle}, regions[c]});
      surface.faces.push_back({{ca, ab, middle}, regions[a]});
    }
  }
}

void DropLeftHalf(Hull& surface) {
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> crossings;
  const auto crossing = [&](uint32_t a, uint32_t b) {
    const auto [found, isNew] = crossings.try_emplace(std::minmax(a, b));
    if (!isNew) return found->second;
    // Takes the ends in the order of the key, so the result doesn't depend on which face asks
    // first. For x of -1 and 3 the share is -1 / -4 = 0.25.
    const Vec3 from = surface.points[found->first.first], to = surface.points[found->first.second];
    Vec3 middle = glm::mix(from, to, from.x / (from.x - to.x));
    // Rounding could leave the point slightly off the plane, so x is set to exactly 0.
    middle.x = 0;
    return found->second = surface.AddPoint(middle);
  };
  for (const Hull::Face& face : std::exchange(surface.faces, {})) {
    // A triangle cut by one plane has at most four corners left. A corner on x = 0 is kept and
    // needs no crossing.
    std::array<uint32_t, 4> kept{};
    size_t count = 0;
    for (int corner = 0; corner < 3; ++corner) {
      const uint32_t a = face.corners[corner], b = face.corners[(corner + 1) % 3];
      const float ax = surface.points[a].x, bx = surface.points[b].x;
      if (ax >= 0) kept[count++] = a;
      if ((ax < 0 && bx > 0) || (ax > 0 && bx < 0)) kept[count++] = crossing(a, b);
    }
    // Fans out from the first corner kept. A face that only touches the plane from the left keeps
    // one or two corners and vanishes here.
    for (size_t corner = 2; corner < count; ++corner) {
      surface.faces.push_back({{kept[0], kept[corner - 1], kept[corner]}, face.region});
    }
  }
}

void Simplify(Hull& surface, int faceCount, const Relief& relief) {
  const std::vector<Vec3> normals = surface.PointNormals();

  // The simplifier keeps a seam wherever two vertices share a place, so each region gets vertices of its own.
  using Source = std::pair<uint32_t, int>;
  std::map<Source, uint32_t> vertexOf;
  std::vector<Source> sources;
  std::vector<int> regionCounts(surface.points.size());
  std::vector<uint32_t> indices;
  for (const Hull::Face& face : surface.faces) {
    for (const uint32_t corner : face.corners) {
      const auto [found, isNew] = vertexOf.try_emplace({corner, face.region}, sources.size());
      indices.push_back(found->second);
      if (!isNew) continue;
      sources.push_back(found->first);
      ++regionCounts[corner];
    }
  }
  std::vector<Vec3> places;
  for (const auto& [point, region] : sources) {
    const Vec3& place = surface.points[point];
    // The raised place serves the simplifier alone; the faces below still refer to the original
    // points. Copies of a border point get the same height, so they still coincide and count as a
    // seam.
    places.push_back(place + normals[point] * relief(place, regionCounts[point] > 1));
  }
  if (indices.empty()) return;
  // The allowed error of 1 is relative to the mesh's size, so the face count is what mainly limits
  // the work. For 2000 faces the target is 6000 indices, or fewer if there are fewer to begin
  // with.
  indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &places[0].x, places.size(),
                                  sizeof(Vec3), std::min<size_t>(faceCount * 3, indices.size()), 1, 0, nullptr));

  surface.faces.clear();
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Source &a = sources[indices[i]], &b = sources[indices[i + 1]], &c = sources[indices[i + 2]];
    // Corners with different regions never share a vertex, so a face's first corner speaks for all
    // three.
    surface.faces.push_back({{a.first, b.first, c.first}, a.second});
  }
}

}  // namespace kessfall::bake
