// What game code does to the scene as a whole: making, destroying and finding objects, and changing scenes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"

namespace kessfall {

/// An active object with no components, at its parent's origin.
Ref<GameObject> CreateObject(std::string name, Ref<GameObject> parent = nullptr);

/// A copy of the template, named like it with "(Clone)", in the template's own pose relative to `parent`. If it is
/// active, it has woken and been enabled when this returns; it starts later.
Ref<GameObject> Instantiate(const Asset<Template>& source, Ref<GameObject> parent = nullptr);
/// The same, at a place in the world.
Ref<GameObject> Instantiate(const Asset<Template>& source, const Vec3& position, const Quat& rotation = {},
                            Ref<GameObject> parent = nullptr);

/// At the end of the frame, or of the first one after `delay` game seconds. Destroying nothing does nothing.
void Destroy(Ref<GameObject> object, float delay = 0);
/// Removes one component, in the same way.
void Destroy(Ref<Component> component, float delay = 0);

/// Replaces the scene at the end of the frame.
void LoadScene(std::string_view name);
const std::string& SceneName();
/// Moves `object` to the top of the scene, where loading another one leaves it alone.
void KeepAcrossScenes(GameObject& object);

// Look-ups are indexed, and answer in scene order, which is the order of creation.

Ref<GameObject> FindObject(std::string_view name, Inactive inactive = Inactive::kSkip);
Ref<GameObject> FindWithTag(std::string_view tag, Inactive inactive = Inactive::kSkip);
std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag, Inactive inactive = Inactive::kSkip);

/// The first component of exactly the class `T`, enabled or not.
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::kSkip) {
  for (const auto& [serial, component] : World::Live().ByType(typeid(T))) {
    if (inactive == Inactive::kInclude || component->Owner().IsActive()) return static_cast<T*>(component);
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::kSkip) {
  std::vector<Ref<T>> found;
  for (const auto& [serial, component] : World::Live().ByType(typeid(T))) {
    if (inactive == Inactive::kInclude || component->Owner().IsActive()) found.emplace_back(static_cast<T*>(component));
  }
  return found;
}

}  // namespace kessfall
