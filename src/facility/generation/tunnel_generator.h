#pragma once

#include <array>
#include <vector>

#include "facility/generation/tunnel_maze.h"
#include "platform/scene/template.h"

namespace kessfall {

/// Builds the maintenance tunnels below its own object, deep under the room that leads down to them.
class MTGenerator : public Component {
 public:
  static constexpr float kTileSize = 5.1f;

  std::array<Asset<Template>, TunnelTile::kKindCount> OBJTunnel;  ///< By `TunnelTile::Kind`.
  std::vector<Asset<Template>> elevators;  ///< The lower stops, for the first and the last mount.

  void CreateMT(RandomStream& random);

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
