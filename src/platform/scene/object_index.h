#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace kessfall {

class GameObject;

/// The objects that have each name or tag, in scene order. The empty text is not indexed.
class ObjectIndex {
 public:
  using Objects = std::map<uint64_t, GameObject*>;

  void Move(GameObject& object, std::string_view from, std::string_view to);
  const Objects& Find(std::string_view key) const;

 private:
  std::map<std::string, Objects, std::less<>> objects_;
};

}  // namespace kessfall
