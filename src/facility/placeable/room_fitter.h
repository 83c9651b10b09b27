#pragma once

#include <array>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace kessfall {

/// Fills a gap between rooms: it draws templates, and turns each, until one meets every doorway around it.
class RoomSpawner2 : public Behaviour {
 public:
  /// What a probe finds on one side.
  enum Side { kEmpty, kWall, kDoorway };
  /// Left, right, forward and back.
  using Sides = std::array<Side, 4>;

  std::vector<Asset<Template>> Rooms;

  void Spawn();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  Sides Probe(float reach) const;
  bool Fit(GameObject& room, const Sides& around) const;
};

/// Marks a place for a room in a hand-built scene.
class RoomSpawner : public Component {};

/// Carries the distance at which a hand-built room matters.
class RoomOpt : public Component {
 public:
  float distance = 0;

  void Describe(Fields& fields) override { fields.Optional("distance", distance); }
};

}  // namespace kessfall
