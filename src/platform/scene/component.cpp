/*
 * Keeps a component's life in order: it wakes at most once, switches between running and stopped,
 * and retires at most once. Each step checks the flags first, so repeating one without a change of
 * state does nothing.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"

namespace kessfall {

std::string_view Component::TypeName() const {
  const ComponentType* type = ComponentType::Find(typeid(*this));
  return type ? type->name : typeid(*this).name();
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateRunning();
}

void Component::WakeIfActive() {
  if (awake_ || retired_ || !owner_->IsActive()) return;
  awake_ = true;
  Guard([this] { Awake(); });
}

void Component::UpdateRunning() {
  const bool running = awake_ && enabled_ && !retired_ && owner_->IsActive();
  if (running == running_) return;
  // Stored before the callbacks, so that a callback which calls SetEnabled is compared with the
  // new state.
  running_ = running;
  RunningChanged();
  Guard([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  if (retired_) return;
  // Set first, so that UpdateRunning finds the component stopped and OnDisable comes before
  // OnDestroy.
  retired_ = true;
  UpdateRunning();
  if (awake_) Guard([this] { OnDestroy(); });
}

void Component::Report(const std::exception& failure) const {
  Log::Error("{} on {}: {}", TypeName(), owner_->Path(), failure.what());
}

}  // namespace kessfall
