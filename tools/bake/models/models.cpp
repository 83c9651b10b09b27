/*
 * Queues a job per prop that builds it, so that faults show even in props without a mesh of their
 * own, and that shades and writes the ones marked as meshes.
 */
#include "bake/models/models.h"

#include "bake/geometry/occlusion.h"
#include "bake/models/props.h"

namespace kessfall::bake {
namespace {

// Both are shares of the prop's diagonal, so that a key and a gate are shaded alike.
constexpr float kLongestEdge = 0.5f;
constexpr float kShadeReach = 0.12f;

Mesh Shaded(const Mesh& plain) {
  const float diagonal = glm::length(plain.bounds.Size());
  // Shades are held by vertices, so long edges are split first. A diagonal of 2 gives an edge
  // limit of 1 and a reach of 0.24.
  Mesh mesh = Subdivided(plain, diagonal * kLongestEdge);
  ShadeCreases(mesh, diagonal * kShadeReach);
  return mesh;
}

}  // namespace

void BakeModels(Bakery& bakery) {
  Props props(bakery.source);
  for (const std::string& name : props.Definitions().Names()) {
    Data use;
    use.Set("prop", Data::Text(name));
    bakery.oven.Add("prop " + name, props.Fingerprint(use), [&props, name, use](Outputs& out) {
      const Model model = props.Build(use);
      const Data definition = props.Definitions().Get(name);
      if (!DecodeOr(definition, "mesh", false)) return;
      if (model.mesh.indices.empty()) definition.Fail("\"{}\" has nothing to make a mesh of", name);
      out.Write(name, Shaded(model.mesh));
    });
  }
  // The jobs hold `props` by reference, so they have to run before it goes out of scope.
  bakery.oven.Run();
}

}  // namespace kessfall::bake
