/*
 * Keeps the table of component classes, searched by name or by type id. Add fills both maps and
 * Find returns pointers into them, which stay valid because entries are not erased.
 */
#include "platform/scene/component_types.h"

#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace kessfall {
namespace {

struct Registry {
  std::map<std::string_view, ComponentType> byName;
  std::unordered_map<std::type_index, ComponentType> byId;
};

// Built on first use, because registrations run during the static initialisation of several source
// files, whose order is not fixed.
Registry& Types() {
  static Registry registry;
  return registry;
}

template <class Map, class Key>
const ComponentType* Lookup(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) { return Lookup(Types().byName, name); }

const ComponentType* ComponentType::Find(std::type_index id) { return Lookup(Types().byId, id); }

void ComponentType::Add(const ComponentType& type) {
  if (!Types().byName.emplace(type.name, type).second) {
    throw std::logic_error("two components are called " + std::string(type.name));
  }
  // A class registered under a second name keeps its first entry here, since emplace does not
  // overwrite.
  Types().byId.emplace(type.id, type);
}

}  // namespace kessfall
