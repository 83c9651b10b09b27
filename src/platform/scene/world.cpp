/*
 * Owns all objects, keyed by serial, and keeps the name, tag and type indexes in step with them.
 * Destruction requests wait in queues sorted by time until `EndFrame`, which first destroys what
 * is due and then swaps the scene. Components are retired, unregistered and freed in that order,
 * so callbacks still find them in place.
 */
#include "platform/scene/world.h"

#include <utility>

#include "platform/scene/template.h"
#include "platform/scene/template_builder.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

/// Takes the next living entry whose time has come.
template <class T>
T* TakeDue(std::multimap<double, Ref<T>>& doomed) {
  // The earliest entry comes first, so the search ends at one that isn't due. Entries whose target
  // is already gone are dropped on the way.
  while (!doomed.empty() && doomed.begin()->first <= Time::Now() + Time::kTolerance) {
    if (T* target = doomed.extract(doomed.begin()).mapped().Get()) return target;
  }
  return nullptr;
}

}  // namespace

World::World() = default;

World::~World() { Clear(); }

GameObject& World::Create(std::string name) {
  std::unique_ptr<GameObject> created(new GameObject(std::move(name)));
  GameObject& object = *created;
  objects_.emplace(object.Serial(), std::move(created));
  byName_.Move(object, "", object.name_);
  return object;
}

// `typeid` gives the object's actual class, so a look-up by a base class doesn't find it.
void World::Register(Component& component) { byType_[typeid(component)].emplace(component.Serial(), &component); }

void World::KeepAcrossScenes(GameObject& object) {
  // `EndFrame` checks the flag on top objects only, so the object has to become one.
  object.SetParent(nullptr);
  object.outlivesScene_ = true;
}

void World::EndFrame() {
  DestroyDue();
  if (!nextScene_) return;
  // Cleared before anything is destroyed or woken, so that a scene requested by those callbacks is
  // kept for the next frame. The local asset also keeps the data alive for the builder.
  const Asset<Scene> scene = std::exchange(nextScene_, nullptr);
  for (const Ref<GameObject>& object : TopObjects()) {
    // Destroying one top object may end others in the list; their references are then null.
    if (object && !object->outlivesScene_) DestroyNow(*object);
  }
  sceneName_ = scene.Name();
  TemplateBuilder::ForScene(*scene).Activate();
}

void World::Clear() {
  while (!objects_.empty()) DestroyNow(*objects_.begin()->second);
}

void World::DestroyDue() {
  while (true) {
    // Both queues are looked at afresh each round, so what a callback dooms without delay still
    // goes in this call.
    if (Component* component = TakeDue(doomedComponents_)) {
      DestroyNow(*component);
    } else if (GameObject* object = TakeDue(doomedObjects_)) {
      DestroyNow(*object);
    } else {
      return;
    }
  }
}

void World::DestroyNow(Component& component) {
  component.Retire();
  byType_[typeid(component)].erase(component.Serial());
  std::erase_if(component.Owner().components_, [&](const auto& owned) { return owned.get() == &component; });
}

void World::DestroyNow(GameObject& root) {
  // Everything hears of its end while all of it is still there. Those callbacks may add to it, or rescue a child.
  std::vector<GameObject*> subtree;
  // Repeats until a pass finds everything retired. If a callback adds a component behind the loop,
  // the next pass retires it and one more confirms that nothing is left. Collecting the subtree
  // anew leaves out a child that was moved away.
  for (bool settled = false; !settled;) {
    settled = true;
    subtree = root.Subtree(Inactive::kInclude);
    for (GameObject* object : subtree) {
      // Goes by index because `Retire` may add components, which can move the vector's storage.
      for (size_t i = 0; i < object->components_.size(); ++i) {
        settled = settled && object->components_[i]->retired_;
        object->components_[i]->Retire();
      }
    }
  }

  if (root.parent_) std::erase(root.parent_->children_, &root);
  for (auto object = subtree.rbegin(); object != subtree.rend(); ++object) {
    GameObject& dead = **object;
    while (!dead.components_.empty()) DestroyNow(*dead.components_.back());
    byName_.Move(dead, dead.name_, "");
    byTag_.Move(dead, dead.tag_, "");
    // Frees the object, so the indexes must have let go of it by now.
    objects_.erase(dead.Serial());
  }
}

std::vector<Ref<GameObject>> World::TopObjects() const {
  std::vector<Ref<GameObject>> top;
  for (const auto& [serial, object] : objects_) {
    if (!object->parent_) top.emplace_back(*object);
  }
  return top;
}

}  // namespace kessfall
