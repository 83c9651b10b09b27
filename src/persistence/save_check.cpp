/*
 * Checks a level on its way to or from a file, throwing at the first fault. RequirePlayable starts
 * with RequireSound, which walks the members for numbers that are not finite and then looks at
 * array lengths and poses.
 */
#include "persistence/save_check.h"

#include <algorithm>
#include <cmath>

#include "creatures/task_force/announcer.h"
#include "facility/level_hub.h"
#include "persistence/level_objects.h"

namespace kessfall {
namespace {

/// Far beyond where creatures hide.
constexpr float kFarthestPosition = 10'000'000;
constexpr float kRotationTolerance = 0.01f;

void Require(bool holds, std::string_view subject, std::string_view fault) {
  if (!holds) throw nrbf::FormatError(fmt::format("{} {}", subject, fault));
}

/// Visits every member, to any depth.
struct NumberCheck {
  // The member is a copy because Members is not const. Integers, flags and texts match no branch
  // and pass.
  template <class T>
  void operator()(std::string_view name, T member) const {
    if constexpr (std::is_same_v<T, float>) {
      Require(std::isfinite(member), name, "is not a finite number");
    } else if constexpr (nrbf::Record<T>) {
      member.Members(*this);
    } else if constexpr (requires { member.has_value(); }) {
      if (member) (*this)(name, std::move(*member));
    } else if constexpr (std::ranges::range<T> && !std::is_same_v<T, std::string>) {
      // A string is a range too and is kept out. Naming value_type turns the proxies of a vector
      // of bool into plain flags.
      for (typename T::value_type element : member) (*this)(name, std::move(element));
    }
  }
};

void RequireLength(std::string_view name, const auto& array, size_t length) {
  Require(!array || array->size() == length, name, "has the wrong length");
}

}  // namespace

void RequireSound(const LevelSaveable& level) {
  NumberCheck()(LevelSaveable::kClassName, level);
  RequireLength("ZRN1025states", level.ZRN1025states, std::tuple_size_v<decltype(RoomTemplates::ZRN1025state)>);
  RequireLength("ntf_announc", level.ntf_announc, NTFAnnouncment::kFlags);
  for (const SaveableLevelObject& object : level.ots_list) {
    Require(glm::length(PositionOf(object)) <= kFarthestPosition, object.id, "is out of the world");
    // A quaternion of four zeros has length 0, misses one by 1 and is refused; a length of 1.005
    // passes.
    Require(std::abs(glm::length(RotationOf(object)) - 1) <= kRotationTolerance, object.id, "has no rotation");
  }
}

void RequirePlayable(const LevelSaveable& level) {
  RequireSound(level);
  Require(std::ranges::count_if(level.ots_list, IsPlayer) == 1, "the level", "does not hold one player");
}

}  // namespace kessfall
