#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/data.h"
#include "platform/core/ref.h"
#include "platform/scene/layer.h"
#include "platform/scene/transform.h"

namespace kessfall {

class Component;

/// Whether a look-up finds objects that are switched off.
enum class Inactive { kSkip, kInclude };

/// A named place in the scene, with children and components. Make one with `CreateObject` or `Instantiate`.
class GameObject final : public Referable, public Transform {
 public:
  ~GameObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  /// The names from the top of the scene down to here, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view tag);
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer) { layer_ = layer; }

  /// This object's own switch.
  bool IsActiveSelf() const { return activeSelf_; }
  /// Switched on, like everything above it.
  bool IsActive() const { return active_; }
  void SetActive(bool active);

  enum class Keep { kWorldPose, kLocalPose };
  Ref<GameObject> Parent() const { return parent_; }
  /// Makes this the last child of `parent`, or with none, an object at the top of the scene.
  void SetParent(Ref<GameObject> parent, Keep keep = Keep::kWorldPose);
  /// In order. The list changes when a child is added or moved; copy it to do either while walking it.
  const std::vector<GameObject*>& Children() const { return children_; }
  /// The child of that name, active or not; "a/b" is the child b of the child a.
  Ref<GameObject> Find(std::string_view path) const;
  /// This object and everything below it, parents before their children. This object is listed even if inactive.
  std::vector<GameObject*> Subtree(Inactive inactive = Inactive::kSkip) const;
  /// True for `ancestor` itself too.
  bool IsWithin(const GameObject& ancestor) const;

  /// On an active object, the component wakes and is enabled before this returns.
  template <class T>
  Ref<T> AddComponent() {
    auto component = std::make_unique<T>();
    T* added = component.get();
    Attach(std::move(component));
    return added;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> all;
    AppendComponents(all);
    return all;
  }

  /// The first on this object or below it.
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::kSkip) const {
    Ref<T> found = GetComponent<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      if ((*child)->activeSelf_ || inactive == Inactive::kInclude)
        found = (*child)->GetComponentInChildren<T>(inactive);
    }
    return found;
  }

  /// All on this object and below it.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::kSkip) const {
    std::vector<Ref<T>> all;
    for (const GameObject* object : Subtree(inactive)) object->AppendComponents(all);
    return all;
  }

  /// The nearest on this object or above it.
  template <class T>
  Ref<T> GetComponentInParent() const {
    const Ref<T> found = GetComponent<T>();
    return found || !parent_ ? found : parent_->GetComponentInParent<T>();
  }

  /// Calls the action of that name (see `Fields::Action`) on each component that has one. False if none has.
  bool Send(std::string_view action, const Data& argument = {});

 private:
  friend class World;
  friend class TemplateBuilder;

  explicit GameObject(std::string name);

  template <class T>
  void AppendComponents(std::vector<Ref<T>>& all) const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
    }
  }

  void Attach(std::unique_ptr<Component> component);
  void PoseChanged() override;
  void AppendSubtree(std::vector<GameObject*>& all, Inactive inactive) const;
  /// Brings `active_` in line with the switches, here and below, and lists the components that this concerns.
  void UpdateActive(std::vector<Component*>& changed);
  static void Activate(const std::vector<GameObject*>& roots);

  std::string name_;
  std::string tag_;
  Layer layer_ = Layer::kDefault;
  bool activeSelf_ = false;
  bool active_ = false;
  bool outlivesScene_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace kessfall
