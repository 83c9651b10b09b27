#pragma once

#include <string_view>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/template.h"

namespace kessfall {

/// The templates that the level makes by id: every one with a `LevelObject` on its root.
class ResourcesManager : public Component {
 public:
  static inline Ref<ResourcesManager> instance;

  /// Sorted by name. The order takes part in which rooms a seed gives.
  std::vector<Asset<Template>> Objects;

  /// The template named `id`, whatever its letter case; empty if there is none.
  Asset<Template> GetObject(std::string_view id) const;

  /// The picture of the item named exactly `id`; empty if there is none.
  Asset<Texture> GetSprite(std::string_view id) const;

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override { instance = this; }
  void OnDisable() override;
};

}  // namespace kessfall
