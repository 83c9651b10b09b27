/*
 * Registers the baking of rigs and figures with the oven, along with a template that ties each
 * figure's mesh to its rig. Rigs are baked to the end first, because a figure's input hash and its
 * mesh both need them. Each figure then becomes one skinned mesh of body and gear, written in full
 * and in a coarse form for the distance. The oven runs the figure jobs after all of them are
 * added, so what they capture has to last until then.
 */
#include "bake/figures/figures.h"

#include "bake/figures/body/body.h"
#include "bake/figures/rig/bones.h"
#include "bake/figures/rig/rig.h"
#include "bake/models/props.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kessfall::bake {
namespace {

/// What a figure keeps of its triangles where it is seen small.
constexpr float kFarShare = 0.2f;

std::string RigName(const std::string& name) { return "rigs/" + name; }

/// Gear is modelled about its bone's joint, and moves with that bone alone.
void AddGear(const Data& gear, const Props& props, const Skeleton& skeleton, SkinnedMeshBuilder& builder) {
  gear.AllowKeys({"bone", "parts"});
  const int bone = BoneNamed(skeleton, gear.At("bone").AsText(), gear["bone"]);
  const Mesh mesh = props.Build(gear.At("parts")).mesh;
  const auto corner = [&](size_t index) {
    SkinnedVertex skinned{mesh.vertices[mesh.indices[index]], {glm::u8vec4(bone), {kFullWeight, 0, 0, 0}}};
    // Moves the part from around its joint to its place in the figure's rest pose, which the skin
    // matrices start from.
    skinned.vertex.position += skeleton.bones[bone].joint;
    return skinned;
  };
  for (const SubMesh& part : mesh.subMeshes) {
    for (size_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
      builder.Add(part.material, {corner(i), corner(i + 1), corner(i + 2)});
    }
  }
}

// Body and gear go through one builder, so triangles of the same material end up in one submesh.
Mesh BuildFigure(const Data& figure, const ClipSet& rig, const Props& props) {
  SkinnedMeshBuilder builder;
  AddBody(figure.At("pieces"), rig.skeleton, builder);
  for (const Data& gear : figure["gear"].Entries()) AddGear(gear, props, rig.skeleton, builder);
  return builder.Build(rig);
}

// Hashes the figure's data together with the current state of what it refers to by name: rig,
// materials and gear parts. A name stays the same when the content behind it changes, so any new
// kind of reference in a figure must be added here too.
Hash InputsOf(const Data& figure, const Oven& oven, Props& props) {
  Hash inputs = HashOf(figure, oven.Version<ClipSet>(RigName(figure["rig"].AsText())));
  const auto addMaterial = [&](const Data& user) {
    if (user.Has("material")) inputs.Add(oven.Version<Material>(user["material"].AsText()));
  };
  for (const Data& piece : figure["pieces"].Entries()) {
    addMaterial(piece);
    for (const Data& shape : piece["shapes"].Entries()) addMaterial(shape);
  }
  for (const Data& gear : figure["gear"].Entries()) inputs.Add(props.Fingerprint(gear.At("parts")));
  return inputs;
}

Data TemplateOf(const std::string& meshName, const Data& figure) {
  Data object;
  Data& animator = object.Set("Animator", {});
  animator.Set("clips", Data::Text(RigName(figure["rig"].AsText())));
  if (figure.Has("clip")) animator.Set("clip", figure["clip"]);
  object.Set("SkinnedMeshRenderer", {}).Set("mesh", Data::Text(meshName));
  object.SetOrigin(figure.Where());
  return object;
}

void BakeRigs(Bakery& bakery) {
  Library rigs("rig");
  rigs.AddFolder(bakery.source / "rigs");
  for (const std::string& name : rigs.Names()) {
    const Data rig = rigs.Get(name);
    // Captures copies, because the loop's variables are gone by the time `Run` is called.
    bakery.oven.Add(RigName(name), HashOf(rig), [=](Outputs& out) { out.Write(RigName(name), BuildRig(rig)); });
  }
  // Has to finish before `BakeFigures` goes on, which loads these rigs while it is still adding
  // figures.
  bakery.oven.Run();
}

}  // namespace

void BakeFigures(Bakery& bakery) {
  BakeRigs(bakery);
  // The jobs hold this by reference, so it must outlive the `Run` at the end of the function.
  Props props(bakery.source);
  Library figures("figure", "pieces");
  figures.AddFolder(bakery.source / "figures");
  for (const std::string& key : figures.Names()) {
    const Data figure = figures.Get(key);
    if (figure.Has("shapes")) continue;  // A piece, there for figures to use.
    figure.AllowKeys({"rig", "clip", "pieces", "gear"});
    const auto rig = Content::Get<ClipSet>(RigName(figure.At("rig").AsText()), figure["rig"].Where());
    const std::string name = "figures/" + key;
    // The far share is part of the inputs because it shapes the output without appearing in the
    // figure's data.
    bakery.oven.Add(name, InputsOf(figure, bakery.oven, props).Add(std::string("far"), kFarShare),
                    [=, &props](Outputs& out) {
                      // Built once for both outputs, so the coarse mesh is always derived from the
                      // very mesh written beside it.
                      const Mesh mesh = BuildFigure(figure, *rig, props);
                      out.Write(name + std::string(SkinnedMeshRenderer::kFarSuffix), Coarsened(mesh, kFarShare));
                      out.Write(name, mesh);
                    });
    bakery.templates.Add(name, TemplateOf(name, figure));
  }
  bakery.oven.Run();
}

}  // namespace kessfall::bake
