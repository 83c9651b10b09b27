#include "facility/generation/forest_generator.h"

#include "devices/door.h"
#include "devices/forest_door.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace kessfall {

KESSFALL_COMPONENT(ForestGenerator);

void ForestGenerator::Describe(Fields& fields) {
  fields.Required("TileMesh", TileMesh);
  fields.Required("DetailMesh", DetailMesh);
  fields.Required("door", door);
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
  CreateObject("Plants", tile)->AddComponent<MeshRenderer>()->mesh =
      Asset<Mesh>::Make("forest plants", DetailMesh.GrowOn(*tile, random));
  tile->SetParent(forest.Forest_Pivot);
  tile->SetLocalPose(Vec3(cell.x, 0, cell.y) * kTileSize, Yaw(static_cast<float>(ways.Turn())), Vec3(1));
}

void ForestGenerator::PlaceDoor(Cell cell) const {
  // Each stands where its cell meets the path, facing along it.
  const bool isFarEnd = cell.y == 0;
  const Vec3 place = Vec3(cell.x, 0, cell.y + (isFarEnd ? 0.5f : -0.5f)) * kTileSize;
  const Ref<GameObject> end = Instantiate(door, Position() + place, Yaw(isFarEnd ? 0 : 180), forest.Forest_Pivot);
  end->GetComponentInChildren<DoorScript>()->key = isFarEnd ? kForestSecondExit : kForestFirstExit;
  end->Find("ZRN860SpawnPoint")->SetName(isFarEnd ? "ZRN860SpawnPoint2" : "ZRN860SpawnPoint1");
}

}  // namespace kessfall
