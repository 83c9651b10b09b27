#pragma once

#include <vector>

#include "platform/render/mesh.h"

namespace kessfall::bake {

struct CollisionBox {
  Vec3 center;
  Quat rotation;
  Vec3 size;
};

struct ModelLight {
  Vec3 position;
  Vec3 direction{0, -1, 0};
  Color color = kWhite;
  float intensity = 1;
  float range = 10;
  float cone = 360;   ///< Its full angle about `direction`, in degrees; 360 shines all round.
  float size = 0.3f;  ///< How wide its source is, which softens the shadows.
  float halo = 0;     ///< How wide the glow around it is; 0 for none.
};

/// What a list of parts comes to.
struct Model {
  Mesh mesh;
  std::vector<CollisionBox> boxes;
  std::vector<ModelLight> lights;
};

}  // namespace kessfall::bake
