#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/way/level_map.h"

namespace kessfall::drive {

/// Something to go and do on the way out.
struct Errand {
  enum class Kind { kTake, kPull, kTap, kVisit };

  std::string what;
  Kind kind;
  Ref<GameObject> thing;  ///< The item or the lever.
  Vec3 place;
  std::function<void(Means&)> gain;
};

/// What would open more of the level, whether or not it can be reached yet.
std::vector<Errand> OpeningErrands(const Means& means);
/// Going through the inner door of a gate, "GateAContDoor" or "GateBContDoor"; nothing if the level lacks it.
std::optional<Errand> GateErrand(std::string_view door);
Errand PullErrand(std::string what, GameObject& lever);

/// The nearest of the errands that can be reached, with the way to it.
std::optional<std::pair<Errand, std::vector<Leg>>> NearestErrand(LevelMap& map, const Vec3& from, const Means& means,
                                                                 const std::vector<Errand>& errands);

}  // namespace kessfall::drive
