/*
 * Models are assembled by recursion: a part is a shape, a light, a block, a group or a prop, and
 * the last two hold lists of parts again. A piece is built at its own origin and then copied into
 * the whole at each pose that `Placements` returns. Nesting depth, finish and mirroring travel
 * down in copies of the assembler, so building changes no shared state. Fingerprints walk the same
 * definitions without building geometry, and do write to a cache.
 */
#include "bake/models/props.h"

#include "bake/core/yaml.h"
#include "bake/models/part_shapes.h"
#include "bake/models/placement.h"

namespace kessfall::bake {
namespace {

constexpr int kDeepestNesting = 24;

enum class Collision { kBounds, kParts, kNone };

constexpr auto EnumNames(Collision) { return std::array{"bounds", "parts", "none"}; }

Library ReadDefinitions(const std::filesystem::path& folder) {
  Library library("prop");
  library.AddFolder(folder);
  return library;
}

// Endless recursion is recognised only by its depth, so an honest nesting of more than 24 levels
// fails as well.
void CheckDepth(const Data& part, int depth) {
  if (depth > kDeepestNesting) part.Fail("a prop contains itself");
}

// Replaces whatever boxes the model had. With empty bounds it ends up with none.
void MakeBoundsSolid(Model& model) {
  const Bounds& bounds = model.mesh.bounds;
  model.boxes.clear();
  if (!bounds.IsEmpty()) model.boxes.push_back({bounds.Center(), Quat(), bounds.Size()});
}

// The lengths of the posed axes give the stretch, and dividing by them leaves unit axes for the
// rotation. A pose that doubles x turns an unrotated box of size (1, 1, 1) into (2, 1, 1). Only z
// and y go into the rotation, so a mirroring pose needs no special case: a box looks the same from
// both sides.
CollisionBox Posed(const CollisionBox& box, const Mat4& pose) {
  const Mat3 axes = Mat3(pose) * RotationMatrix(box.rotation);
  const Vec3 stretch(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
  return {pose * Vec4(box.center, 1), LookRotation(axes[2] / stretch.z, axes[1] / stretch.y), box.size * stretch};
}

// The direction is brought back to unit length after a scaling pose; range and size are not
// scaled.
ModelLight Posed(ModelLight light, const Mat4& pose) {
  light.position = pose * Vec4(light.position, 1);
  light.direction = glm::normalize(Mat3(pose) * light.direction);
  return light;
}

ModelLight ReadLight(const Data& part) {
  ModelLight light{.color = Decode<Color>(part["light"])};
  light.intensity = DecodeOr(part, "intensity", light.intensity);
  light.range = DecodeOr(part, "range", light.range);
  light.cone = DecodeOr(part, "cone", light.cone);
  light.size = DecodeOr(part, "size", light.size);
  light.halo = DecodeOr(part, "halo", light.halo);
  return light;
}

/// Builds parts, handing each the finish of the group or prop around it.
class Assembler {
 public:
  explicit Assembler(const Props& props) : props_(props) {}

  Model Assemble(const Data& parts) const {
    Model whole;
    MeshBuilder builder;
    for (const Data& part : parts.Items()) {
      const Model piece = Piece(part);
      std::vector<Vec3> points;
      points.reserve(piece.mesh.vertices.size());
      for (const Vertex& vertex : piece.mesh.vertices) points.push_back(vertex.position);
      // A piece without vertices still needs a point to rest on. An unturned block 2 high gives a
      // corner at y -1, so `on` lifts it by 1. A lone light has neither, and `on` then acts like
      // `at`.
      if (points.empty() && !piece.boxes.empty()) points = {piece.boxes.front().size / -2.0f};
      std::optional<Mesh> forMirror;
      for (const Mat4& pose : Placements(part, points)) {
        // The determinant is negative when an odd number of axes is flipped. With "xz", the copy
        // flipped on both axes is merely turned and takes the plain mesh.
        const bool mirrors = glm::determinant(Mat3(pose)) < 0;
        // Built on the first mirroring pose and kept for the part's other copies. Boxes and lights
        // come from the plain piece either way.
        if (mirrors && !forMirror) forMirror = InMirror().Piece(part).mesh;
        builder.Add(mirrors ? *forMirror : piece.mesh, pose);
        for (const CollisionBox& box : piece.boxes) whole.boxes.push_back(Posed(box, pose));
        for (const ModelLight& light : piece.lights) whole.lights.push_back(Posed(light, pose));
      }
    }
    whole.mesh = builder.Build();
    return whole;
  }

 private:
  Model Piece(const Data& part) const {
    CheckDepth(part, depth_);
    const std::string_view kind = KindOf(part);
    if (kind == "light") return {.lights = {ReadLight(part)}};
    if (kind == "block") return {.boxes = {{.size = Decode<Vec3>(part[kind])}}};
    Model piece = kind == "prop" ? Prop(part) : kind == "parts" ? Group(part, finish_) : Surface(part);
    // True swaps the boxes for one around the mesh, false removes them, and without the key the
    // piece keeps its own. Lights and blocks have returned before this.
    if (part.Has("solid")) part["solid"].AsBool() ? MakeBoundsSolid(piece) : piece.boxes.clear();
    return piece;
  }

  Model Prop(const Data& use) const {
    const Data definition = props_.Definitions().Get(use["prop"], use["with"]);
    definition.AllowKeys({"parts", "material", "color", "collision", "mesh"});
    // The empty finish keeps the surroundings' material and colour out of a prop; they can reach
    // it only through `with`.
    Model model = Group(definition, {});
    const Collision collision = DecodeOr(definition, "collision", Collision::kBounds);
    if (collision == Collision::kBounds) MakeBoundsSolid(model);
    if (collision == Collision::kNone) model.boxes.clear();
    return model;
  }

  // Works on a copy, so siblings of this group keep their finish and depth. Props pass through
  // here too, and add their level this way.
  Model Group(const Data& group, const Finish& inherited) const {
    Assembler inner = *this;
    inner.finish_ = FinishOf(group, inherited);
    ++inner.depth_;
    return inner.Assemble(group.At("parts"));
  }

  // Toggles instead of setting, because a mirror inside a mirror shows its content the right way
  // round again.
  Assembler InMirror() const {
    Assembler other = *this;
    other.inMirror_ = !inMirror_;
    return other;
  }

  Model Surface(const Data& part) const {
    const Finish finish = FinishOf(part, finish_);
    if (!finish.material) part.Fail("this part has no material");
    MeshBuilder builder;
    const Shape shape = ReadShape(part);
    // Flipping a picture in x here cancels the flip of the pose it is later added with.
    builder.Add(shape, finish, PoseMatrix(Vec3(0), Quat(), {shape.isPicture && inMirror_ ? -1 : 1, 1, 1}));
    return {.mesh = builder.Build()};
  }

  // A named material replaces the inherited colour along with the inherited material; a `color`
  // beside it overrides both.
  Finish FinishOf(const Data& owner, const Finish& inherited) const {
    Finish finish = owner["material"].IsNull() ? inherited : props_.FindFinish(owner["material"]);
    finish.color = DecodeOr(owner, "color", finish.color);
    return finish;
  }

  const Props& props_;
  Finish finish_;
  int depth_ = 0;
  bool inMirror_ = false;  ///< What is built will be mirrored, so its pictures are turned over to stay readable.
};

}  // namespace

Props::Props(const std::filesystem::path& source)
    : Props(ReadDefinitions(source / "props"),
            std::filesystem::exists(source / "finishes.yaml") ? ReadYaml(source / "finishes.yaml") : Data()) {}

Props::Props(Library definitions, const Data& finishes)
    : definitions_(std::move(definitions)), finishes_(Decode<std::map<std::string, Finish>>(finishes)) {}

Model Props::Build(const Data& parts) const {
  return Assembler(*this).Assemble(parts.IsMap() ? Data::List({parts}) : parts);
}

Hash Props::Fingerprint(const Data& parts) { return HashOf(parts, Dependencies(parts, 0)); }

// Unlike building, this counts only props towards the depth, not groups.
Hash Props::Dependencies(const Data& parts, int depth) {
  Hash hash;
  if (!parts.IsMap()) {
    for (const Data& part : parts.Items()) hash.Add(Dependencies(part, depth));
    return hash;
  }
  CheckDepth(parts, depth);
  if (!parts["material"].IsNull()) {
    const Finish finish = FindFinish(parts["material"]);
    // The values are hashed besides the name, so that a changed finish or material changes the
    // fingerprint while the parts read the same.
    hash.Add(finish.material.Name(), finish.color, finish.material->tileSize, finish.material->glow);
  }
  if (!parts.Has("prop")) return hash.Add(Dependencies(parts["parts"], depth));

  const uint64_t use = HashOf(parts["prop"], parts["with"]).Value();
  // Each prop with the same arguments is walked once. The entry is made after the recursion has
  // succeeded, so a failure leaves none behind.
  if (!fingerprints_.contains(use)) {
    const Data definition = definitions_.Get(parts["prop"], parts["with"]);
    fingerprints_[use] = HashOf(definition, Dependencies(definition, depth + 1));
  }
  return hash.Add(fingerprints_.at(use));
}

// A finish hides a material of the same name.
Finish Props::FindFinish(const Data& name) const {
  const auto found = finishes_.find(name.AsText());
  return found != finishes_.end() ? found->second : Finish{Decode<Asset<Material>>(name)};
}

}  // namespace kessfall::bake
