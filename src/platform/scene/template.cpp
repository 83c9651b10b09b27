/*
 * Builds a detached sample of a root component when its type is first asked for, and remembers the
 * result, including null for a type that the root lacks.
 */
#include "platform/scene/template.h"

#include "platform/scene/template_builder.h"

namespace kessfall {

const Component* Template::Peek(std::type_index type) const {
  const auto [entry, isNew] = peeked_.try_emplace(type);
  if (isNew) {
    const ComponentType* registered = ComponentType::Find(type);
    if (const Data* fields = registered ? root.components.Find(registered->name) : nullptr) {
      std::shared_ptr<Component> component = registered->create();
      TemplateBuilder::ReadFields(*component, *fields, nullptr);
      entry->second = std::move(component);
    }
  }
  return entry->second.get();
}

}  // namespace kessfall
