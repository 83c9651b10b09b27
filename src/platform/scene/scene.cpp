/*
 * Turns the free functions of game code into calls on the live `World`. Copies are built asleep by
 * `TemplateBuilder`, then named, parented and placed, and activated last, so that whatever wakes
 * already sees its final name, parent and pose. Destruction and scene changes are only noted here
 * and carried out by `World::EndFrame`.
 */
#include "platform/scene/scene.h"

#include "platform/scene/template_builder.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

TemplateBuilder BuildCopy(const Asset<Template>& source, Ref<GameObject> parent) {
  TemplateBuilder copy = TemplateBuilder::ForTemplate(*source);
  copy.Root().SetName(copy.Root().Name() + "(Clone)");
  // The template's numbers stay local: a root at (0, 1, 0) under an unturned, unscaled parent at
  // (5, 0, 0) ends up at (5, 1, 0).
  copy.Root().SetParent(parent, GameObject::Keep::kLocalPose);
  return copy;
}

Ref<GameObject> First(const ObjectIndex::Objects& objects, Inactive inactive) {
  for (const auto& [serial, object] : objects) {
    if (inactive == Inactive::kInclude || object->IsActive()) return object;
  }
  return nullptr;
}

}  // namespace

Ref<GameObject> CreateObject(std::string name, Ref<GameObject> parent) {
  GameObject& object = World::Live().Create(std::move(name));
  object.SetParent(parent, GameObject::Keep::kLocalPose);
  object.SetActive(true);
  return object;
}

Ref<GameObject> Instantiate(const Asset<Template>& source, Ref<GameObject> parent) {
  const TemplateBuilder copy = BuildCopy(source, parent);
  copy.Activate();
  return copy.Root();
}

Ref<GameObject> Instantiate(const Asset<Template>& source, const Vec3& position, const Quat& rotation,
                            Ref<GameObject> parent) {
  const TemplateBuilder copy = BuildCopy(source, parent);
  // Needs the parent to be set already, because the world pose is converted to a local one through
  // it.
  copy.Root().SetPose(position, rotation);
  copy.Activate();
  return copy.Root();
}

void Destroy(Ref<GameObject> object, float delay) {
  if (object) World::Live().DestroyAt(Time::Now() + delay, *object);
}

void Destroy(Ref<Component> component, float delay) {
  if (component) World::Live().DestroyAt(Time::Now() + delay, *component);
}

// The asset is fetched at once, but the change waits. A second request before the frame ends
// replaces the first.
void LoadScene(std::string_view name) { World::Live().RequestScene(Content::Get<Scene>(name)); }

const std::string& SceneName() { return World::Live().SceneName(); }

void KeepAcrossScenes(GameObject& object) { World::Live().KeepAcrossScenes(object); }

Ref<GameObject> FindObject(std::string_view name, Inactive inactive) {
  return First(World::Live().ByName().Find(name), inactive);
}

Ref<GameObject> FindWithTag(std::string_view tag, Inactive inactive) {
  return First(World::Live().ByTag().Find(tag), inactive);
}

std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag, Inactive inactive) {
  std::vector<Ref<GameObject>> found;
  // The index's own map changes when objects are renamed or destroyed, so the caller gets a
  // separate list.
  for (const auto& [serial, object] : World::Live().ByTag().Find(tag)) {
    if (inactive == Inactive::kInclude || object->IsActive()) found.emplace_back(object);
  }
  return found;
}

}  // namespace kessfall
