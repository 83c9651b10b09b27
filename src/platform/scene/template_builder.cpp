/*
 * Builds object trees from baked data in two passes: `Build` creates every object and component,
 * and only then does the constructor read the fields, so that a link can point at an object that
 * comes later in the data. Top objects stay switched off until `Activate`. The builder keeps views
 * and pointers into the source data, which must therefore outlive it.
 */
#include "platform/scene/template_builder.h"

#include <ranges>

#include "platform/scene/world.h"

namespace kessfall {
namespace {

/// Adds the switch that every component has to its own fields.
struct SwitchedFields {
  Component& component;
  bool& enabled;

  void Describe(Fields& fields) {
    fields.Optional("enabled", enabled);
    component.Describe(fields);
  }
};

/// Follows the paths of links.h among newly built objects.
class BuiltScope final : public LinkScope {
 public:
  BuiltScope(GameObject& self, const std::vector<GameObject*>& tops) : self_(self), tops_(tops) {}

  GameObject& Self() const override { return self_; }

  GameObject& Resolve(const Data& path) const override {
    GameObject* object = nullptr;
    // For "EastDoor/Panel", the first step searches outwards from this object, and the second only
    // below the EastDoor that was found.
    for (const auto step : std::views::split(path.AsText(), '/')) {
      object = Follow(object, std::string_view(step.begin(), step.end()), path);
      if (!object) break;
    }
    if (!object) path.Fail("the link \"{}\" on {} leads nowhere", path.AsText(), self_.Path());
    return *object;
  }

 private:
  /// `from` is null for the first step of a path.
  GameObject* Follow(GameObject* from, std::string_view step, const Data& path) const {
    GameObject& here = from ? *from : self_;
    if (step == ".") return &here;
    // Null above a top object, which makes `Resolve` fail.
    if (step == "..") return here.Parent().Get();
    if (from) return Nearest(from->Children(), step, path);
    // Each round searches everything below one ancestor, so siblings are found in the second. The
    // tops have no parent while links are read, because a copy is attached to its parent
    // afterwards; links therefore can't leave the tree being built.
    for (const GameObject* scope = &self_; scope; scope = scope->Parent().Get()) {
      if (GameObject* found = Nearest(scope->Children(), step, path)) return found;
    }
    return Nearest(tops_, step, path);
  }

  /// The object of that name that is the fewest levels down.
  static GameObject* Nearest(std::vector<GameObject*> level, std::string_view name, const Data& path) {
    while (!level.empty()) {
      GameObject* found = nullptr;
      std::vector<GameObject*> below;
      // The whole level is gone through even after a match, since a second match at the same depth
      // makes the link ambiguous. A namesake further down doesn't matter: with one Panel at depth
      // 1 and another at depth 2, the first is taken.
      for (GameObject* object : level) {
        below.insert(below.end(), object->Children().begin(), object->Children().end());
        if (object->Name() != name) continue;
        if (found) path.Fail("the link \"{}\" could mean {} or {}", path.AsText(), found->Path(), object->Path());
        found = object;
      }
      if (found) return found;
      level = std::move(below);
    }
    return nullptr;
  }

  GameObject& self_;
  const std::vector<GameObject*>& tops_;
};

}  // namespace

TemplateBuilder::TemplateBuilder(std::span<const ObjectData> tops) : topData_(tops) {
  for (const ObjectData& data : tops) tops_.push_back(&Build(data, nullptr));
  for (const auto& [component, fields] : components_) {
    const BuiltScope links(component->Owner(), tops_);
    ReadFields(*component, *fields, &links);
  }
}

GameObject& TemplateBuilder::Build(const ObjectData& data, GameObject* parent) {
  GameObject& object = World::Live().Create(data.name);
  object.SetTag(data.tag);
  object.SetLayer(data.layer);
  if (parent) {
    object.SetParent(parent, GameObject::Keep::kLocalPose);
    // Written directly, so nothing wakes yet. A top object's flag is left for `Activate`.
    object.activeSelf_ = data.active;
  }
  object.SetLocalPose(data.position, data.rotation, data.scale);

  for (const Data& fields : data.components.Entries()) {
    const ComponentType* type = ComponentType::Find(fields.Key());
    if (!type) fields.Fail("unknown component \"{}\"", fields.Key());
    object.Attach(type->create());
    // This points at the component itself and not at its slot in the vector, so it stays valid as
    // more are attached.
    components_.push_back({object.components_.back().get(), &fields});
  }
  for (const ObjectData& child : data.children) Build(child, &object);
  return object;
}

void TemplateBuilder::Activate() const {
  // All the tops are flagged before any of them is woken.
  for (size_t i = 0; i < tops_.size(); ++i) tops_[i]->activeSelf_ = topData_[i].active;
  GameObject::Activate(tops_);
}

void TemplateBuilder::Validate() const {
  for (const auto& [component, fields] : components_) {
    try {
      component->Validate();
    } catch (const std::exception& fault) {
      // Adds the class and the object's path to the component's own message.
      fields->Fail("{} on {}: {}", fields->Key(), component->Owner().Path(), fault.what());
    }
  }
}

void TemplateBuilder::ReadFields(Component& component, const Data& fields, const LinkScope* links) {
  // Lets "enabled" be read together with the component's own fields, so components needn't
  // describe it themselves.
  SwitchedFields switched{component, component.enabled_};
  Fields::Read(switched, fields, links);
}

}  // namespace kessfall
