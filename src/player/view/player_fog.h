#pragma once

#include <set>
#include <string>

namespace kessfall {

/// The fog is on exactly while nobody holds a reason to lift it.
class PlayerFog {
 public:
  static void Add(const std::string& reason);
  static void Remove(const std::string& reason);
  static void Clear();
  /// For when another `Atmosphere` has come into force.
  static void UpdateFog();

 private:
  static inline std::set<std::string> fogRemove;
};

}  // namespace kessfall
