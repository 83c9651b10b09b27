/*
 * Maps each text to the objects that carry it, ordered by serial; `Move` drops a text's group
 * along with its last object, and `Find` answers unknown texts with one shared empty group.
 */
#include "platform/scene/object_index.h"

#include "platform/scene/game_object.h"

namespace kessfall {

void ObjectIndex::Move(GameObject& object, std::string_view from, std::string_view to) {
  if (const auto entry = objects_.find(from); entry != objects_.end()) {
    entry->second.erase(object.Serial());
    if (entry->second.empty()) objects_.erase(entry);
  }
  if (!to.empty()) objects_[std::string(to)].emplace(object.Serial(), &object);
}

const ObjectIndex::Objects& ObjectIndex::Find(std::string_view key) const {
  static const Objects kNone;
  const auto entry = objects_.find(key);
  return entry == objects_.end() ? kNone : entry->second;
}

}  // namespace kessfall
