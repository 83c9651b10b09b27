/*
 * Templates and scenes are read into object trees, queued for writing, and then built one by one
 * as a check. Faults are gathered in two rounds, reading and validating, and each round ends by
 * throwing what it found. Nothing is queued unless the whole reading round succeeded.
 */
#include "bake/objects/objects.h"

#include <algorithm>
#include <array>
#include <set>

#include "bake/core/expand.h"
#include "bake/core/yaml.h"
#include "platform/scene/template_builder.h"
#include "platform/scene/world.h"

namespace kessfall::bake {
namespace {

constexpr std::array<std::string_view, 8> kObjectKeys = {"name",     "tag",      "layer", "active",
                                                         "position", "rotation", "scale", "children"};

/// Collects faults, so that one bake reports them all.
class Faults {
 public:
  // Only content errors are kept; any other exception passes through and ends the bake.
  void Catch(const std::function<void()>& work) {
    try {
      work();
    } catch (const ContentError& fault) {
      lines_.insert(fault.what());
    }
  }

  void ThrowAny() const {
    if (!lines_.empty()) throw std::runtime_error(fmt::to_string(fmt::join(lines_, "\n")));
  }

 private:
  // Being a set, it reports a fault met several times once, and in sorted order.
  std::set<std::string> lines_;
};

// The asset is encoded right away, and the job holds its own copy of name and bytes. The hash of
// those bytes is the job's input.
template <class T>
void Queue(Oven& oven, const std::string& name, const T& asset) {
  const std::string bytes = ToBytes(asset);
  oven.Add(T::kKind.PathOf(name), HashOf(bytes), [=](Outputs& out) { out.WriteBytes(T::kKind, name, bytes); });
}

}  // namespace

ObjectData ReadObject(const std::string& name, const Data& object, Layer parentLayer) {
  ObjectData data{
      .name = DecodeOr(object, "name", name),
      .tag = DecodeOr(object, "tag", std::string()),
      .layer = DecodeOr(object, "layer", parentLayer),
      .active = DecodeOr(object, "active", true),
      .position = DecodeOr(object, "position", Vec3(0)),
      .rotation = DecodeOr(object, "rotation", Quat()),
      .scale = DecodeOr(object, "scale", Vec3(1)),
  };
  // A misspelt key therefore becomes a component here, and is left for validation to judge.
  for (const Data& entry : object.Entries()) {
    if (std::ranges::find(kObjectKeys, entry.Key()) == kObjectKeys.end()) data.components.Set(entry.Key(), entry);
  }
  // A child is named by its key unless it has a `name`, and takes over its parent's layer; tag and
  // active are not handed down.
  for (const Data& child : object["children"].Entries()) {
    data.children.push_back(ReadObject(child.Key(), child, data.layer));
  }
  return data;
}

void BakeObjects(Bakery& bakery) {
  Faults faults;
  std::map<std::string, Template> templates;
  for (const std::string& name : bakery.templates.Names()) {
    faults.Catch([&] { templates[name].root = ReadObject(name, bakery.templates.Get(name)); });
  }
  std::map<std::string, Scene> scenes;
  for (const auto& file : FilesBelow(bakery.source / "scenes")) {
    const std::string name = file.stem().string();
    faults.Catch([&] {
      Data root;
      // The file's content becomes the children of a made-up root, so a scene can be resolved and
      // read like a template.
      root.Set("children", Expand(ReadYaml(file), {}));
      scenes[name].root = ReadObject(name, bakery.templates.Resolve(root));
    });
  }
  faults.ThrowAny();

  // They are written before they are checked, since they may name each other.
  for (const auto& [name, source] : templates) Queue(bakery.oven, name, source);
  for (const auto& [name, source] : scenes) Queue(bakery.oven, name, source);
  bakery.oven.Run();

  World world;
  for (const auto& entry : templates) {
    faults.Catch([&] { TemplateBuilder::ForTemplate(entry.second).Validate(); });
    // Stands outside `Catch`, so the world is also emptied after a failed build and the next one
    // starts clean.
    world.Clear();
  }
  for (const auto& entry : scenes) {
    faults.Catch([&] { TemplateBuilder::ForScene(entry.second).Validate(); });
    world.Clear();
  }
  faults.ThrowAny();
}

}  // namespace kessfall::bake
