/*
 * Builds simple scenery as one mesh, face by face. Block and Ramp turn their corners into faces
 * for AddFace, while Stairs and Room are made of blocks. Each call adds to the same mesh and
 * returns the object, so calls can be chained.
 */
#include "support/blockout.h"

namespace kessfall {

void Blockout::AddFace(const Vec3& corner, const Vec3& first, const Vec3& second, const std::string& material) {
  const auto base = static_cast<uint32_t>(mesh_.vertices.size());
  for (const Vec3& point : {corner, corner + first, corner + first + second, corner + second}) {
    mesh_.vertices.push_back({point});
    mesh_.bounds.Include(point);
  }
  // The start is the count of indices so far, so this must come before the six are added.
  mesh_.subMeshes.push_back({material, static_cast<uint32_t>(mesh_.indices.size()), 6});
  // Two triangles share the diagonal from the first point to the third. Swapping `first` and
  // `second` turns the face over.
  for (const uint32_t index : {0, 1, 2, 0, 2, 3}) mesh_.indices.push_back(base + index);
}

Blockout& Blockout::Block(const Vec3& min, const Vec3& max, const std::string& material) {
  const Vec3 size = max - min;
  const Vec3 edges[] = {kRight * size, kUp * size, kForward * size};
  for (int axis = 0; axis < 3; ++axis) {
    // The far face on this axis; the near one below swaps its edges to face the other way.
    AddFace(min + edges[axis], edges[(axis + 1) % 3], edges[(axis + 2) % 3], material);
    AddFace(min, edges[(axis + 2) % 3], edges[(axis + 1) % 3], material);
  }
  return *this;
}

Blockout& Blockout::Ramp(const Vec3& min, const Vec3& max) {
  AddFace(min, (max - min) * Vec3(0, 1, 1), (max - min) * kRight, "concrete");
  return *this;
}

Blockout& Blockout::Stairs(const Vec3& foot, float width, int steps, float rise, float run) {
  for (int step = 0; step < steps; ++step) {
    const auto n = static_cast<float>(step);
    // Each step is solid down to the foot: with a rise of 0.2 the third is 0.6 high.
    Block(foot + Vec3(-width / 2, 0, n * run), foot + Vec3(width / 2, (n + 1) * rise, (n + 1) * run));
  }
  return *this;
}

Blockout& Blockout::Room() {
  Block({-10.25f, -1, -10.25f}, {10.25f, 0, 10.25f});
  // Walls are 0.25 thick and their inner sides lie at -10 and 10.
  for (const float side : {-10.25f, 10.0f}) {
    Block({side, 0, -10.25f}, {side + 0.25f, 4.8f, 10.25f});
    Block({-10.25f, 0, side}, {-0.975f, 4.8f, side + 0.25f});
    Block({0.975f, 0, side}, {10.25f, 4.8f, side + 0.25f});
    Block({-0.975f, 3.6f, side}, {0.975f, 4.8f, side + 0.25f});
  }
  return *this;
}

}  // namespace kessfall
