/*
 * Turns the tiles of the tunnel maze into objects parented to the component's owner, so that a
 * cell's x and y become local x and z at 5.1 units a cell: cell (9, 10) stands at (45.9, 0, 51).
 */
#include "facility/generation/tunnel_generator.h"

#include "platform/scene/scene.h"

namespace kessfall {
namespace {

const Vec3 kElevatorOnItsMount{5.9f, -2, 0};

}  // namespace

KESSFALL_COMPONENT(MTGenerator);

void MTGenerator::Describe(Fields& fields) {
  fields.Required("OBJTunnel", OBJTunnel);
  fields.Required("elevators", elevators);
}

void MTGenerator::CreateMT(RandomStream& random) {
  auto elevator = elevators.begin();
  for (const TunnelTile& tile : DrawTunnelMaze(random)) {
    const Ref<GameObject> object = Instantiate(OBJTunnel[tile.kind], Owner());
    object->SetLocalPose(Vec3(tile.cell.x, 0, tile.cell.y) * kTileSize, Yaw(static_cast<float>(tile.turn)), Vec3(1));
    // Tiles come row by row, so the first elevator goes to the mount with the lower y. With a
    // single mount the second elevator isn't placed, and with too short a list a mount stays bare.
    if (tile.kind != TunnelTile::kElevatorMount || elevator == elevators.end()) continue;
    Instantiate(*elevator++, object)->SetLocalPose(kElevatorOnItsMount, {}, Vec3(1));
  }
}

}  // namespace kessfall
