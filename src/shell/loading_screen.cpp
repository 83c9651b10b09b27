#include "shell/loading_screen.h"

#include "platform/input/input.h"
#include "platform/scene/scene.h"

namespace kessfall {

KESSFALL_COMPONENT(LoadingStatus);

void LoadingStatus::Describe(Fields& fields) { fields.State("ready", ready); }

void LoadingStatus::SetProgress(int percent) {
  if (_instance && percent == 100) _instance->ready = true;
}

void LoadingStatus::SetAction(std::function<void()> action) {
  if (_instance) _instance->call = std::move(action);
}

void LoadingStatus::Hide() {
  if (_instance) Destroy(_instance->Owner());
}

void LoadingStatus::Update() {
  if (!ready || !Input::AnyKeyDown()) return;
  Destroy(Owner());
  if (call) call();
}

}  // namespace kessfall
