#pragma once

#include <string>

#include "platform/content/content.h"
#include "platform/render/mesh.h"

namespace kessfall {

/// Scenery of plain blocks and ramps, for tests of things that move.
class Blockout {
 public:
  Blockout& Block(const Vec3& min, const Vec3& max, const std::string& material = "concrete");
  /// A bare slope over `min` to `max` that rises towards +z.
  Blockout& Ramp(const Vec3& min, const Vec3& max);
  /// Steps towards +z, the first with its lower front edge at `foot`.
  Blockout& Stairs(const Vec3& foot, float width, int steps, float rise, float run);
  /// A walled room on the facility's grid, with a doorway at -z and one at +z.
  Blockout& Room();

  Asset<Mesh> AddAs(const std::string& name) const { return Content::Add(name, mesh_); }

 private:
  void AddFace(const Vec3& corner, const Vec3& first, const Vec3& second, const std::string& material);

  Mesh mesh_;
};

}  // namespace kessfall
