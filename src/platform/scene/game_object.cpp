/*
 * Maintains the tree of scene objects and carries changes of parent, switch and pose down to the
 * components. An object is active when its own switch and those of its ancestors are on; active_
 * caches that, and SetActive and SetParent bring it up to date through Activate. SetName and
 * SetTag keep the world's indexes in step with the fields they change.
 */
#include "platform/scene/game_object.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace kessfall {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
  // Comes first, while name_ still holds the old key.
  World::Live().byName_.Move(*this, name_, name);
  name_ = std::move(name);
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void GameObject::SetTag(std::string_view tag) {
  World::Live().byTag_.Move(*this, tag_, tag);
  tag_ = tag;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Activate({this});
}

void GameObject::SetParent(Ref<GameObject> parent, Keep keep) {
  // Checked before anything changes, so a refused move leaves the tree as it was. A loop of
  // parents would make Path recurse without end.
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent.Get();
  if (parent_) parent_->children_.push_back(this);
  SetParentTransform(parent_, keep == Keep::kWorldPose);
  Activate({this});
}

Ref<GameObject> GameObject::Find(std::string_view path) const {
  // For "a/b" this finds the child a and asks it for "b"; with no slash, substr takes the whole
  // path. Among children of the same name the first is taken, and the others are not tried if the
  // rest of the path is missing below it.
  const size_t slash = path.find('/');
  const auto child = std::ranges::find(children_, path.substr(0, slash), &GameObject::name_);
  if (child == children_.end()) return nullptr;
  return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

std::vector<GameObject*> GameObject::Subtree(Inactive inactive) const {
  std::vector<GameObject*> all;
  AppendSubtree(all, inactive);
  return all;
}

void GameObject::AppendSubtree(std::vector<GameObject*>& all, Inactive inactive) const {
  all.push_back(const_cast<GameObject*>(this));
  for (const GameObject* child : children_) {
    if (child->activeSelf_ || inactive == Inactive::kInclude) child->AppendSubtree(all, inactive);
  }
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

bool GameObject::Send(std::string_view action, const Data& argument) {
  bool received = false;
  for (const Ref<Component>& component : GetComponents<Component>()) {
    // The null argument only asks whether the component has the action. It counts as received even
    // if the real call then throws.
    if (!Fields::Call(*component, action, nullptr)) continue;
    received = true;
    component->Guard([&] { Fields::Call(*component, action, &argument); });
  }
  return received;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The reference outlasts growth of the list, as the list holds only pointers; Awake may thus add
  // further components.
  Component& added = *components_.emplace_back(std::move(component));
  added.owner_ = this;
  World::Live().Register(added);
  added.WakeIfActive();
  added.UpdateRunning();
}

void GameObject::PoseChanged() {
  // Has to precede OnMoved, or a component asking for its position could get the old one.
  ForgetWorldPose();
  for (const auto& component : components_) {
    if (component->running_) component->OnMoved();
  }
  for (GameObject* child : children_) child->PoseChanged();
}

void GameObject::UpdateActive(std::vector<Component*>& changed) {
  const bool active = activeSelf_ && (!parent_ || parent_->active_);
  // Descendants depend on this object only through active_, so the walk can end here. Switching on
  // an object below an inactive parent stops at once, and no component is told.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) changed.push_back(component.get());
  for (GameObject* child : children_) child->UpdateActive(changed);
}

void GameObject::Activate(const std::vector<GameObject*>& roots) {
  // Every flag is set before the first callback, and every component is awake before the first is enabled. A callback
  // may switch objects again, so each step looks at the state it finds.
  std::vector<Component*> changed;
  for (GameObject* root : roots) root->UpdateActive(changed);
  for (Component* component : changed) component->WakeIfActive();
  for (Component* component : changed) {
    // Reaches disabled components too, since their routines run on while the object is active. It
    // comes before OnDisable, which therefore finds the routines already stopped.
    if (!component->owner_->active_) component->OwnerDeactivated();
    component->UpdateRunning();
  }
}

}  // namespace kessfall
