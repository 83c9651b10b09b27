#pragma once

#include <array>
#include <string>

#include "facility/grid.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// A room of the facility: where its template may be placed, and where this copy stands.
class Rooms : public Behaviour {
 public:
  std::string roomName;
  std::array<int, 4> zone{};  ///< The zones it is drawn for, counted from 1; 0 in unused entries.
  int Shape = kNoShape;
  int Commonness = 0;                    ///< Its weight in that draw.
  bool spawnOnce = false;                ///< Placed by name only.
  bool DisableOverlapCheck = false;      ///< May overlap another room that has this too.
  bool fullDisableOverlapCheck = false;  ///< May overlap any room.

  int x = 0, y = 0, z = 0;  ///< The grid cell is (x, z).
  int angle = 0;            ///< The yaw, in whole degrees.

  void Turn(int degrees);

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  void Start() override;
  void spawnSprite();
};

}  // namespace kessfall
