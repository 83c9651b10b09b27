#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace kessfall {

class Camera;

/// Casts a grid of rays through the picture of the camera on its object.
class OcclusionScript : public Behaviour {
 public:
  int rayAmmount = 1500;
  int rayDistance = 300;

  /// Spreads the points evenly over the viewport, row by row.
  void GetPoints();
  /// How many of the rays meet something.
  int CastRays();

  void Describe(Fields& fields) override;

 private:
  void Start() override;

  Ref<Camera> cam;
  std::vector<Vec2> rPoints;
};

}  // namespace kessfall
