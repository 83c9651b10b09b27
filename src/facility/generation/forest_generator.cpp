#include "facility/generation/forest_generator.h"

#include <optional>

#include "platform/physics/physics.h"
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

std::optional<Vec3> GroundBelow(const GameObject& tile, const Vec2& spot, float height) {
  const auto hit = Physics::Raycast({spot.x, height, spot.y}, -kUp, kProbeLength);
  if (!hit || !hit->Object().IsWithin(tile)) return std::nullopt;
  return hit->point;
}

float DrawDegrees(RandomStream& random, int min, int max) { return static_cast<float>(random.Range(min, max + 1)); }

}  // namespace

KESSFALL_COMPONENT(ForestGenerator);

void ForestGenerator::Details::Describe(Fields& fields) {
  fields.Required("trunk", trunk);
  fields.Required("foliage", foliage);
  fields.Required("smallPlant", smallPlant);
  fields.Required("door", door);
}

void ForestGenerator::Describe(Fields& fields) {
  fields.Required("TileMesh", TileMesh);
  fields.Required("DetailMesh", DetailMesh);
  fields.State("Forest_Pivot", forest.Forest_Pivot);
}

void ForestGenerator::Generate(int seed) {
  Destroy(forest.Forest_Pivot);
  RandomStream random(seed);
  forest.grid = GenForestGrid(random);
  forest.Forest_Pivot = CreateObject(fmt::format("Forest_{}", ++forest.ID), Owner());
  // The same seed would only fail in the same way again, so a fault is reported and the level goes on.
  Guard([&] { PlaceForest(random); });
}

void ForestGenerator::PlaceForest(RandomStream& random) const {
  for (int column = 0; column < ForestGrid::kSide; ++column) {
    for (int row = 0; row < ForestGrid::kSide; ++row) {
      if (forest.grid[{column, row}] == kForestPath) PlaceTile({column, row}, random);
      if (forest.grid[{column, row}] == kForestDoor) PlaceDoor({column, row});
    }
  }
}

void ForestGenerator::PlaceTile(Cell cell, RandomStream& random) const {
  const Openings ways = forest.grid.OpeningsOf(cell);
  // It is planted at the world's origin, and then moved into place with all that grows on it.
  const Ref<GameObject> tile = Instantiate(TileMesh[(ways.Shape() == kNoShape ? ROOM4 : ways.Shape()) - ROOM1]);
  for (int k = kFirstSpot; k <= kLastSpot; ++k) {
    for (int m = kFirstSpot; m <= kLastSpot; ++m) {
      const Vec2 spot = Vec2(k, m) * kSpotSpacing + kSpotOffset;
      const int planting = random.Range(0, kPlantings);
      if (planting == kSmallPlant) {
        PlantSmallPlant(*tile, spot, random);
      } else if (PlantTree(*tile, spot, random) && planting == kTreeAndBush) {
        PlantBush(*tile, spot, random);
      }
    }
  }
  tile->SetParent(forest.Forest_Pivot);
  tile->SetLocalPose(Vec3(cell.x, 0, cell.y) * kTileSize, Yaw(static_cast<float>(ways.Turn())), Vec3(1));
  // Boxes are off in the templates, so that nothing takes root on them.
  for (const auto& box : tile->GetComponentsInChildren<BoxCollider>(Inactive::kInclude)) box->SetEnabled(true);
}

bool ForestGenerator::PlantTree(GameObject& tile, const Vec2& spot, RandomStream& random) const {
  const auto ground = GroundBelow(tile, spot, kTreeProbeHeight - random.Range(-3.0f, 3.2f));
  if (!ground) return false;
  const Ref<GameObject> tree = Instantiate(DetailMesh.trunk, tile);
  const float size = random.Range(0.25f, 0.4f);
  for (const float quarter : {0, 90, 180, 270}) {
    Instantiate(DetailMesh.foliage, tree)->SetLocalRotation(Yaw(quarter + DrawDegrees(random, -20, 20)));
  }
  const float tilt = DrawDegrees(random, -5, 5);
  tree->SetLocalPose(*ground, Euler(tilt, DrawDegrees(random, 0, 360), 0), Vec3(1.1f, 1, 1.1f) * size);
  return true;
}

void ForestGenerator::PlantBush(GameObject& tile, const Vec2& spot, RandomStream& random) const {
  Instantiate(DetailMesh.foliage, tile)
      ->SetLocalPose({spot.x, kUndergrowthHeight, spot.y}, {}, Vec3(random.Range(0.1f, 0.13f)));
}

void ForestGenerator::PlantSmallPlant(GameObject& tile, const Vec2& spot, RandomStream& random) const {
  const auto ground = GroundBelow(tile, spot, kUndergrowthHeight);
  if (!ground) return;
  const float size = random.Range(0.01f, 0.12f);
  Instantiate(DetailMesh.smallPlant, tile)->SetLocalPose(*ground, Yaw(DrawDegrees(random, 0, 360)), Vec3(size));
}

void ForestGenerator::PlaceDoor(Cell cell) const {
  // Each stands where its cell meets the path, facing along it.
  const bool isFarEnd = cell.y == 0;
  const Vec3 place = Vec3(cell.x, 0, cell.y + (isFarEnd ? 0.5f : -0.5f)) * kTileSize;
  const Ref<GameObject> door =
      Instantiate(DetailMesh.door, Position() + place, Yaw(isFarEnd ? 0 : 180), forest.Forest_Pivot);
  door->Find("ZRN860SpawnPoint")->SetName(isFarEnd ? "ZRN860SpawnPoint2" : "ZRN860SpawnPoint1");
}

}  // namespace kessfall
