// Names that the hub's `roomName` takes, and that more than one part of the game tests for.
#pragma once

#include <string_view>

namespace kessfall::places {

inline constexpr std::string_view kGateA = "gateA";
inline constexpr std::string_view kGateAEntrance = "gateAentrance";
inline constexpr std::string_view kGateB = "exit1";
inline constexpr std::string_view kForest = "ZRN860";
inline constexpr std::string_view kPocketDimension = "room2pd";
inline constexpr std::string_view kMaskDimension = "zrn1499dimension";

}  // namespace kessfall::places
