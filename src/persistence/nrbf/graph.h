#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "persistence/nrbf/format.h"

namespace kessfall::nrbf {

struct Reference {
  ObjectId id;
};

/// A member or an element. The first alternative is null.
using Value = std::variant<std::monostate, bool, int32_t, float, Reference>;

struct ClassLayout {
  std::string name;
  std::vector<std::string> members;
  std::vector<Primitive> primitives;  ///< For each member; `kNone` where it is an object.
};

struct Instance {
  std::shared_ptr<const ClassLayout> layout;
  std::vector<Value> values;

  /// Null if the class has no such member.
  const Value* Find(std::string_view member) const;
};

using Array = std::vector<Value>;

/// The objects of a file, as plain data: nothing in it has been acted on.
struct Graph {
  ObjectId root = 0;
  std::map<ObjectId, std::variant<std::string, Array, Instance>> objects;
};

/// Trusts nothing: its time and memory are bounded by the file's size. Throws `FormatError`, also for any class other
/// than lists and `knownClasses`.
Graph Parse(std::string_view bytes, std::span<const std::string_view> knownClasses);

}  // namespace kessfall::nrbf
