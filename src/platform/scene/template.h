#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/content/content.h"
#include "platform/scene/component.h"

namespace kessfall {

/// One object of a template or a scene, with inheritance and parameters already worked out by the baker.
struct ObjectData {
  std::string name;
  std::string tag;
  Layer layer = Layer::kDefault;
  bool active = true;
  Vec3 position{0};
  Quat rotation;
  Vec3 scale{1};
  Data components;  ///< A map from class name to a map of fields.
  std::vector<ObjectData> children;

  void Serialize(auto& archive) { archive(name, tag, layer, active, position, rotation, scale, components, children); }
};

/// A tree of objects to make copies of, with `Instantiate`.
class Template {
 public:
  static constexpr AssetKind kKind{"template", "templates", ".template"};

  ObjectData root;

  /// The values that a copy's `T` would start with, or null if the root has none. It has no owner and no links.
  template <class T>
  const T* Peek() const {
    return static_cast<const T*>(Peek(typeid(T)));
  }

  void Serialize(auto& archive) { archive(root); }

 private:
  const Component* Peek(std::type_index type) const;

  mutable std::map<std::type_index, std::shared_ptr<const Component>> peeked_;
};

/// What `LoadScene` loads: the root's children become the objects at the top of the scene.
struct Scene {
  static constexpr AssetKind kKind{"scene", "scenes", ".scene"};

  ObjectData root;

  void Serialize(auto& archive) { archive(root); }
};

}  // namespace kessfall
