/*
 * Gathers the templates that carry a LevelObject once, in Awake, and answers later lookups by
 * scanning that list from the front.
 */
#include "facility/registry.h"

#include "facility/level_object.h"
#include "platform/core/strings.h"
#include "player/inventory/world_item.h"

namespace kessfall {

KESSFALL_COMPONENT(ResourcesManager);

void ResourcesManager::Describe(Fields& fields) { fields.State("Objects", Objects); }

void ResourcesManager::Awake() {
  for (const std::string& name : Content::Names<Template>()) {
    const auto source = Content::Get<Template>(name);
    if (source->Peek<LevelObject>()) Objects.push_back(source);
  }
}

void ResourcesManager::OnDisable() {
  // Another registry enabled in the meantime has already put itself here, and must not be cleared
  // by this one.
  if (instance == this) instance = nullptr;
}

Asset<Template> ResourcesManager::GetObject(std::string_view id) const {
  for (const Asset<Template>& source : Objects) {
    if (EqualIgnoringCase(source.Name(), id)) return source;
  }
  return nullptr;
}

Asset<Texture> ResourcesManager::GetSprite(std::string_view id) const {
  const Asset<Template> source = GetObject(id);
  // GetObject ignores letter case, so the name is compared again: an id that differs only in case
  // gets no picture.
  const ItemScript* item = source && source.Name() == id ? source->Peek<ItemScript>() : nullptr;
  return item ? item->spr : nullptr;
}

}  // namespace kessfall
