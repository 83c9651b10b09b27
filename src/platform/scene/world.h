#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/content/asset.h"
#include "platform/core/service.h"
#include "platform/scene/component.h"
#include "platform/scene/object_index.h"

namespace kessfall {

struct Scene;

/// Owns every object, and knows them by type, tag and name. Game code uses it through the functions of scene.h.
class World : public Service<World> {
 public:
  using ComponentList = std::map<uint64_t, Component*>;

  World();
  ~World();

  /// A new object at the top of the scene, switched off.
  GameObject& Create(std::string name);
  void DestroyAt(double time, GameObject& object) { doomedObjects_.emplace(time, object); }
  void DestroyAt(double time, Component& component) { doomedComponents_.emplace(time, component); }
  void KeepAcrossScenes(GameObject& object);
  void RequestScene(Asset<Scene> scene) { nextScene_ = std::move(scene); }
  const std::string& SceneName() const { return sceneName_; }

  const ObjectIndex& ByName() const { return byName_; }
  const ObjectIndex& ByTag() const { return byTag_; }
  const ComponentList& ByType(std::type_index type) { return byType_[type]; }
  size_t ObjectCount() const { return objects_.size(); }

  /// Destroys what is due, then changes the scene if that was asked for.
  void EndFrame();
  /// Destroys everything now.
  void Clear();

 private:
  friend class GameObject;

  void Register(Component& component);
  void DestroyDue();
  void DestroyNow(Component& component);
  void DestroyNow(GameObject& root);
  std::vector<Ref<GameObject>> TopObjects() const;

  std::map<uint64_t, std::unique_ptr<GameObject>> objects_;
  ObjectIndex byName_;
  ObjectIndex byTag_;
  std::unordered_map<std::type_index, ComponentList> byType_;
  std::multimap<double, Ref<GameObject>> doomedObjects_;
  std::multimap<double, Ref<Component>> doomedComponents_;
  std::string sceneName_;
  Asset<Scene> nextScene_;
};

}  // namespace kessfall
