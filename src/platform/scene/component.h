#pragma once

#include <exception>
#include <string_view>

#include "platform/content/fields.h"
#include "platform/core/ref.h"
#include "platform/scene/component_types.h"
#include "platform/scene/game_object.h"
#include "platform/scene/links.h"

namespace kessfall {

/// A part of a `GameObject`. The platform's own (colliders, renderers, sound sources) derive from this, and game
/// logic from `Behaviour`.
///
/// A constructor only sets defaults: the baker builds components to check content, with no service running.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  GameObject& Owner() const { return *owner_; }
  const std::string& Name() const { return owner_->Name(); }
  bool HasTag(std::string_view tag) const { return owner_->HasTag(tag); }
  Vec3 Position() const { return owner_->Position(); }
  std::string_view TypeName() const;

  /// This component's own switch; `enabled` in content.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object.
  bool IsRunning() const { return running_; }

  template <class T>
  Ref<T> GetComponent() const {
    return owner_->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::kSkip) const {
    return owner_->GetComponentInChildren<T>(inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::kSkip) const {
    return owner_->GetComponentsInChildren<T>(inactive);
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
  }

  /// Lists the fields that content may set and the driver can show.
  virtual void Describe(Fields&) {}
  /// Called by the baker alone, with fields and links set. Throw to refuse the content.
  virtual void Validate() const {}

  /// Runs one of this component's callbacks. What it throws becomes an error line, and the frame goes on.
  template <class Callback>
  void Guard(const Callback& callback) const {
    try {
      callback();
    } catch (const std::exception& failure) {
      Report(failure);
    }
  }

 protected:
  /// Once, when the object is first active, even if this component is disabled.
  virtual void Awake() {}
  /// Whenever the component starts or stops running.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, if it has woken; after `OnDisable`.
  virtual void OnDestroy() {}
  /// While running, after the object's place in the world has changed. It must not change the scene.
  virtual void OnMoved() {}

 private:
  friend class GameObject;
  friend class World;
  friend class TemplateBuilder;

  virtual void RunningChanged() {}
  virtual void OwnerDeactivated() {}

  void WakeIfActive();
  void UpdateRunning();
  void Retire();
  void Report(const std::exception& failure) const;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool retired_ = false;
};

}  // namespace kessfall
