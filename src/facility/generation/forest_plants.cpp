/*
 * Grows the trees, bushes and small plants of one forest tile and merges them into a single mesh.
 * GrowOn walks a square lattice of spots, draws a number for each and hands the spot to a Planter,
 * which probes for ground and adds scaled copies of the plant meshes to its merger. The random
 * stream belongs to the caller, so a draw added or dropped here shifts whatever is drawn after it.
 */
#include "facility/generation/forest_plants.h"

#include <optional>

#include "platform/physics/physics.h"
#include "platform/render/mesh_merger.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

// Plants are tried on a lattice of spots. Each is found by a short ray from above, so they grow only on the banks,
// and the path stays clear.
constexpr int kFirstSpot = 3;
constexpr int kLastSpot = 28;
constexpr float kSpotSpacing = 1.6666666f;
constexpr float kSpotOffset = -25;
constexpr float kTreeProbeHeight = 7.6499996f;
constexpr float kUndergrowthHeight = 6.3499994f;
constexpr float kProbeLength = 2;

/// What a draw from 0 to 7 plants at a spot; the lower numbers are trees.
enum Planting { kTreeAndBush = 6, kSmallPlant = 7, kPlantings };

struct Planter {
  const ForestPlants& plants;
  const GameObject& tile;
  RandomStream& random;
  MeshMerger grown{};

  std::optional<Vec3> GroundBelow(const Vec2& spot, float height) const {
    const auto hit = Physics::Raycast({spot.x, height, spot.y}, -kUp, kProbeLength);
    // Ground that belongs to another object doesn't count, so only this tile's own banks are
    // planted.
    if (!hit || !hit->Object().IsWithin(tile)) return std::nullopt;
    return hit->point;
  }

  // Both ends are included: Range leaves out its upper end for whole numbers, hence the + 1.
  float DrawDegrees(int min, int max) { return static_cast<float>(random.Range(min, max + 1)); }

  /// False where there is no bank to stand on.
  bool PlantTree(const Vec2& spot) {
    // The ray starts between about 4.45 and 10.65 but is only 2 long, so it can miss a bank that
    // is there. This thins out the trees.
    const auto ground = GroundBelow(spot, kTreeProbeHeight - random.Range(-3.0f, 3.2f));
    if (!ground) return false;
    const float size = random.Range(0.25f, 0.4f);
    float quarters[] = {0, 90, 180, 270};
    for (float& quarter : quarters) quarter += DrawDegrees(-20, 20);
    const float tilt = DrawDegrees(-5, 5);
    const Mat4 pose = PoseMatrix(*ground, Euler(tilt, DrawDegrees(0, 360), 0), Vec3(1.1f, 1, 1.1f) * size);

    grown.Add(*plants.trunk, pose);
    for (const float quarter : quarters) grown.Add(*plants.foliage, pose * PoseMatrix(Vec3(0), Yaw(quarter)));
    return true;
  }

  void PlantBush(const Vec2& spot) {
    grown.Add(*plants.foliage, PoseMatrix({spot.x, kUndergrowthHeight, spot.y}, {}, Vec3(random.Range(0.1f, 0.13f))));
  }

  void PlantSmallPlant(const Vec2& spot) {
    const auto ground = GroundBelow(spot, kUndergrowthHeight);
    if (!ground) return;
    const float size = random.Range(0.01f, 0.12f);
    grown.Add(*plants.smallPlant, PoseMatrix(*ground, Yaw(DrawDegrees(0, 360)), Vec3(size)));
  }
};

}  // namespace

void ForestPlants::Describe(Fields& fields) {
  fields.Required("trunk", trunk);
  fields.Required("foliage", foliage);
  fields.Required("smallPlant", smallPlant);
}

Mesh ForestPlants::GrowOn(const GameObject& tile, RandomStream& random) const {
  Planter planter{*this, tile, random};
  for (int k = kFirstSpot; k <= kLastSpot; ++k) {
    for (int m = kFirstSpot; m <= kLastSpot; ++m) {
      // Spot 3 lies at 3 * 1.6667 - 25 = -20, and spot 28 at about 21.7.
      const Vec2 spot = Vec2(k, m) * kSpotSpacing + kSpotOffset;
      const int planting = random.Range(0, kPlantings);
      if (planting == kSmallPlant) {
        planter.PlantSmallPlant(spot);
      } else if (planter.PlantTree(spot) && planting == kTreeAndBush) {
        planter.PlantBush(spot);
      }
    }
  }
  return planter.grown.Build();
}

}  // namespace kessfall
