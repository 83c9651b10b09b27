#pragma once

#include <vector>

#include "platform/scene/template.h"

namespace kessfall {

/// Builds the objects of a template or a scene, with their fields and links set and everything still asleep.
class TemplateBuilder {
 public:
  static TemplateBuilder ForTemplate(const Template& source) { return TemplateBuilder({&source.root, 1}); }
  static TemplateBuilder ForScene(const Scene& source) { return TemplateBuilder(source.root.children); }

  GameObject& Root() const { return *tops_.front(); }
  /// Wakes and enables what is active.
  void Activate() const;
  /// Asks every component whether its values make sense; for the baker.
  void Validate() const;

  static void ReadFields(Component& component, const Data& fields, const LinkScope* links);

 private:
  struct Built {
    Component* component;
    const Data* fields;
  };

  explicit TemplateBuilder(std::span<const ObjectData> tops);
  GameObject& Build(const ObjectData& data, GameObject* parent);

  std::span<const ObjectData> topData_;
  std::vector<GameObject*> tops_;
  std::vector<Built> components_;
};

}  // namespace kessfall
