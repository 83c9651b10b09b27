// The tags that code looks objects up by. A room is also tagged with its own name.
#pragma once

#include <string_view>

namespace kessfall::tags {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kSecondPlayerPoint = "SecondPlayerPoint";
inline constexpr std::string_view kHandMarker = "handsymbol";
inline constexpr std::string_view kPickUpMarker = "pickupsymbol";

inline constexpr std::string_view kStatue = "zrn173";
inline constexpr std::string_view k106 = "zrn106";
inline constexpr std::string_view kSoldier = "MTF1";

inline constexpr std::string_view kPlayerSpawn = "playerspawn";
inline constexpr std::string_view kStatueSpawn = "zrn173spawn";
inline constexpr std::string_view k106Spawn = "zrn106spawn";
inline constexpr std::string_view kStatuePoint = "ZRN173Teleport";
inline constexpr std::string_view kPocketExitPoint = "PDTeleport";
inline constexpr std::string_view kDoor1Spawn = "Door1Spawn";
inline constexpr std::string_view kDoor2Spawn = "Door2Spawn";

inline constexpr std::string_view kStartRoom = "start";
inline constexpr std::string_view kDoorControlRoom = "room2ccont";
inline constexpr std::string_view kCoffinCamera = "ZRN895CAM";
inline constexpr std::string_view kFloorDecal = "RoomSprite";
/// The parent of what a restore or a played map creates.
inline constexpr std::string_view kObjects = "Objects";
/// Scaffolding that only the navigation mesh needs.
inline constexpr std::string_view kNavigationAid = "NAVWalkableTag";

}  // namespace kessfall::tags
