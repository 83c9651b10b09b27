/*
 * Lets content name an action on a component and calls it later. Read resolves the text to a
 * target once and refuses names that match nothing, so mistakes show when content is read and not
 * when the callback fires. Calling it then goes through the target's Guard.
 */
#include "platform/scene/links.h"

#include "platform/scene/component.h"

namespace kessfall {
namespace {

Ref<Component> ComponentNamed(const GameObject& object, std::string_view type) {
  for (const auto& component : object.Components()) {
    if (component->TypeName() == type) return *component;
  }
  return nullptr;
}

// The object itself comes before its ancestors, so a nearer component hides one of the same type
// higher up.
Ref<Component> NearestComponentNamed(const GameObject& object, std::string_view type) {
  const Ref<Component> found = ComponentNamed(object, type);
  return found || !object.Parent() ? found : NearestComponentNamed(*object.Parent(), type);
}

}  // namespace

void Callback::operator()(const Data& value) const {
  if (!target_) return;
  // An argument fixed in content takes precedence over the value that the caller passes.
  target_->Guard([&] { Fields::Call(*target_, action_, argument_.IsNull() ? &value : &argument_); });
}

void Codec<Callback>::Read(const Data& data, Callback& callback, const LinkScope* links) {
  // Without a scope there is nothing to resolve names against, so the callback stays as it was.
  if (!links) return;
  if (data.IsMap()) data.AllowKeys({"call", "on", "with"});
  const std::string& call = data.IsMap() ? data.At("call").AsText() : data.AsText();
  // "Door.Open" splits into the type Door and the action Open. The first dot decides, so any later
  // one belongs to the action.
  const size_t dot = call.find('.');
  if (dot == std::string::npos) data.Fail("expected Component.Action, found \"{}\"", call);
  const std::string type = call.substr(0, dot);

  const Data* on = data.IsMap() ? data.Find("on") : nullptr;
  // With "on", only the object it names is searched, not those above it.
  callback.target_ = on ? ComponentNamed(links->Resolve(*on), type) : NearestComponentNamed(links->Self(), type);
  callback.action_ = call.substr(dot + 1);
  if (data.IsMap()) callback.argument_ = data["with"];

  if (!callback.target_) data.Fail("there is no {} to call", type);
  if (!Fields::Call(*callback.target_, callback.action_, nullptr)) data.Fail("unknown action \"{}\"", call);
}

Data Codec<Callback>::Show(const Callback& callback) {
  return callback ? Data::Text(fmt::format("{}.{}", callback.target_->TypeName(), callback.action_)) : Data();
}

}  // namespace kessfall
