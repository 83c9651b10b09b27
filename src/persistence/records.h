// What a save file or a map template holds. The names, types and order of the members are the file format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persistence/nrbf/format.h"

namespace kessfall {

/// A room, an item, a creature or the player; see `LevelObject`.
struct SaveableLevelObject {
  // This name is written into the file with the first object of the class, and the list and array
  // types that hold such objects are named from it, as SaveableLevelObject[].
  static constexpr std::string_view kClassName = "SaveableLevelObject";

  std::string id;
  std::string RoomID;
  bool EventActivated = false;
  bool roomEntered = false;
  int32_t EventState = 0;
  float posX = 0;
  float posY = 0;
  float posZ = 0;
  // A quaternion. RequireSound wants its length within 0.01 of one, so these zeros must be
  // replaced before the level can pass; no turn at all is 0, 0, 0, 1.
  float rotX = 0;
  float rotY = 0;
  float rotZ = 0;
  float rotW = 0;
  int32_t roomShape = 0;

  // The visitor is called with the name and the member itself, in file order. The writer passes
  // over the members twice for the first object of a class, once for the layout and once for the
  // values, and NumberCheck uses the same walk. A member left out here would be neither saved nor
  // checked, though operator== would still compare it.
  void Members(auto& visit) {
    visit("id", id);
    visit("RoomID", RoomID);
    visit("EventActivated", EventActivated);
    visit("roomEntered", roomEntered);
    visit("EventState", EventState);
    visit("posX", posX);
    visit("posY", posY);
    visit("posZ", posZ);
    visit("rotX", rotX);
    visit("rotY", rotY);
    visit("rotZ", rotZ);
    visit("rotW", rotW);
    visit("roomShape", roomShape);
  }
  bool operator==(const SaveableLevelObject&) const = default;
};

/// A cell of the inventory.
struct SaveableCellData {
  static constexpr std::string_view kClassName = "SaveableCellData";

  int32_t id = 0;
  std::string str;  ///< The item's id.
  int32_t s1 = 0;
  int32_t it = 0;  ///< Its equipment code.
  int32_t pickSound = 0;
  bool used = false;  ///< The cell holds an item.
  bool cupUsed = false;
  // Without a value this is written as null, which stays distinct from an empty string.
  std::optional<std::string> cupName;
  std::optional<std::vector<std::string>> clipboardItems;
  int32_t battery = 0;

  // The layout is taken from the types and not from the values, so cells with and without a
  // cupName share one layout, and later cells need only name the first.
  void Members(auto& visit) {
    visit("id", id);
    visit("str", str);
    visit("s1", s1);
    visit("it", it);
    visit("pickSound", pickSound);
    visit("used", used);
    visit("cupUsed", cupUsed);
    visit("cupName", cupName);
    visit("clipboardItems", clipboardItems);
    visit("battery", battery);
  }
  bool operator==(const SaveableCellData&) const = default;
};

/// A soldier of the task force.
struct NTF_save {
  static constexpr std::string_view kClassName = "NTF_save";

  bool activated = false;
  bool playerDetected = false;
  bool zrn173Detected = false;
  bool zrn173OnMe = false;
  bool zrn173Captured = false;

  // Only flags are visited, so NumberCheck finds nothing to refuse in a soldier.
  void Members(auto& visit) {
    visit("activated", activated);
    visit("playerDetected", playerDetected);
    visit("zrn173Detected", zrn173Detected);
    visit("zrn173OnMe", zrn173OnMe);
    visit("zrn173Captured", zrn173Captured);
  }
  bool operator==(const NTF_save&) const = default;
};

/// A cell of the map editor that is taken.
struct ME_RoomData {
  static constexpr std::string_view kClassName = "ME_RoomData";

  // The file knows these names with a small x and z, unlike posX in SaveableLevelObject.
  float posx = 0;
  float posz = 0;

  void Members(auto& visit) {
    visit("posx", posx);
    visit("posz", posz);
  }
  bool operator==(const ME_RoomData&) const = default;
};

/// The root of the file.
struct LevelSaveable {
  // The plus sign is how .NET writes a nested class, here LevelSaveable within SaveLoad.
  // VersionOnly in save_format.cpp borrows the name to read the same root.
  static constexpr std::string_view kClassName = "SaveLoad+LevelSaveable";

  // SaveGame sets kSaveVersion here, and IsLoadable accepts no other number, older or newer.
  int32_t SaveVersion = 0;              ///< 0 in a map template.
  std::optional<std::string> SaveTime;  ///< "dd/MM/yyyy HH:mm:ss"
  int32_t difficulty = 0;               ///< 1 Safe, 2 Euclid, 3 Keter.
  std::optional<nrbf::List<std::string>> achievements;
  bool Ach_console_used = false;

  // Never null, unlike the other lists here; RequirePlayable looks in it for the one player.
  nrbf::List<SaveableLevelObject> ots_list;                   ///< In scene order.
  std::optional<nrbf::List<ME_RoomData>> MapEditor_RoomData;  ///< Only in a map template.

  bool AWEnabled = false;  ///< The warhead room's two levers.
  bool OWEnabled = false;
  float RDC_rotation = 0;  ///< The angle of the remote door control's lever.
  bool zrn008_closed = false;
  bool zrn008_teleported1 = false;
  bool zrn008_teleported2 = false;
  float zrn008_infection = 0;
  bool zrn035_walk = false;
  bool zrn035_walk2 = false;
  int32_t zrn035_gasTimes = 0;
  bool zrn049_first = false;
  bool zrn049_generator = false;
  bool zrn049_elevators = false;
  bool zrn049_spawned = false;

  // May be absent, but if present it needs as many entries as RoomTemplates::ZRN1025state, or
  // RequireSound throws.
  std::optional<std::vector<float>> ZRN1025states;
  float timer427 = 0;
  float eyedropseffectTimer = 0;
  float eyedropseffect = 0;
  bool eyedropseffectmblur = false;
  bool using427 = false;
  bool wearing714 = false;
  int32_t wearingVest = 0;

  std::optional<std::string> AccessCode;
  std::optional<std::string> MTCode;

  bool ZRN173_canmove = false;
  bool ZRN173_captured = false;
  bool ZRN106_timing = false;
  bool ZRN106_gotoplayer = false;
  bool ZRN106_captured = false;
  int32_t ZRN_106_timer = 0;
  float ZRN106_towalk = 0;
  float room106_magnet = 0;
  float room106_sound = 0;
  bool room106_cantrun = false;
  bool zrn096_angered = false;
  bool zrn096_run = false;
  int32_t zrn173ntf = 0;                    ///< The number of the soldier who carries the statue.
  std::optional<nrbf::List<NTF_save>> ntf;  ///< In the order of the soldiers in `ots_list`.

  float Injuries = 0;
  float Bloodloss = 0;
  float blurAmount = 0;
  float runSpeed = 0;
  float walkSpeed = 0;
  int32_t maxStamina = 0;
  float addRotAngle = 0;
  float addAngle = 0;
  bool superman = false;

  std::optional<nrbf::List<SaveableCellData>> items;
  int32_t s1 = 0;
  int32_t s2 = 0;
  int32_t cellS1 = 0;
  int32_t cellS2 = 0;
  int32_t olds1 = 0;

  int32_t ntfZone = 0;
  bool ntf_spawned = false;
  // A vector of bool hands out proxies for its elements, so code that walks it has to name bool as
  // the element type.
  std::optional<std::vector<bool>> ntf_announc;  ///< Which announcements have been made.

  int32_t mapSeed = 0;
  std::optional<std::string> originalSeed;
  int32_t refinedItems = 0;
  int32_t roomsCount = 0;
  int32_t roomsFounded = 0;
  bool lczlockdown = false;
  bool zrn895video = false;
  bool RDCUsed = false;
  bool firstEnterToHCZ = false;

  // The order here, not that of the declarations, decides the file. A change to it belongs with a
  // new kSaveVersion, since ReadSaveHeader compares that number before it decodes the rest.
  void Members(auto& visit) {
    visit("SaveVersion", SaveVersion);
    visit("SaveTime", SaveTime);
    visit("difficulty", difficulty);
    visit("achievements", achievements);
    visit("Ach_console_used", Ach_console_used);
    // With SaveTime and achievements both present, the string takes id 3 and the achievements 4,
    // so this list is referred to as 5; ids 1 and 2 are the root and the library. The list's
    // objects follow after the root's last value.
    visit("ots_list", ots_list);
    visit("MapEditor_RoomData", MapEditor_RoomData);
    visit("AWEnabled", AWEnabled);
    visit("OWEnabled", OWEnabled);
    visit("RDC_rotation", RDC_rotation);
    visit("zrn008_closed", zrn008_closed);
    visit("zrn008_teleported1", zrn008_teleported1);
    visit("zrn008_teleported2", zrn008_teleported2);
    visit("zrn008_infection", zrn008_infection);
    visit("zrn035_walk", zrn035_walk);
    visit("zrn035_walk2", zrn035_walk2);
    visit("zrn035_gasTimes", zrn035_gasTimes);
    visit("zrn049_first", zrn049_first);
    visit("zrn049_generator", zrn049_generator);
    visit("zrn049_elevators", zrn049_elevators);
    visit("zrn049_spawned", zrn049_spawned);
    visit("ZRN1025states", ZRN1025states);
    visit("timer427", timer427);
    visit("eyedropseffectTimer", eyedropseffectTimer);
    visit("eyedropseffect", eyedropseffect);
    visit("eyedropseffectmblur", eyedropseffectmblur);
    visit("using427", using427);
    visit("wearing714", wearing714);
    visit("wearingVest", wearingVest);
    visit("AccessCode", AccessCode);
    visit("MTCode", MTCode);
    visit("ZRN173_canmove", ZRN173_canmove);
    visit("ZRN173_captured", ZRN173_captured);
    visit("ZRN106_timing", ZRN106_timing);
    visit("ZRN106_gotoplayer", ZRN106_gotoplayer);
    visit("ZRN106_captured", ZRN106_captured);
    // The underscore after ZRN is part of the name in the file, although the neighbours lack it.
    visit("ZRN_106_timer", ZRN_106_timer);
    visit("ZRN106_towalk", ZRN106_towalk);
    visit("room106_magnet", room106_magnet);
    visit("room106_sound", room106_sound);
    visit("room106_cantrun", room106_cantrun);
    visit("zrn096_angered", zrn096_angered);
    visit("zrn096_run", zrn096_run);
    visit("zrn173ntf", zrn173ntf);
    visit("ntf", ntf);
    visit("Injuries", Injuries);
    visit("Bloodloss", Bloodloss);
    visit("blurAmount", blurAmount);
    visit("runSpeed", runSpeed);
    visit("walkSpeed", walkSpeed);
    visit("maxStamina", maxStamina);
    visit("addRotAngle", addRotAngle);
    visit("addAngle", addAngle);
    visit("superman", superman);
    visit("items", items);
    visit("s1", s1);
    visit("s2", s2);
    visit("cellS1", cellS1);
    visit("cellS2", cellS2);
    visit("olds1", olds1);
    visit("ntfZone", ntfZone);
    visit("ntf_spawned", ntf_spawned);
    visit("ntf_announc", ntf_announc);
    visit("mapSeed", mapSeed);
    visit("originalSeed", originalSeed);
    visit("refinedItems", refinedItems);
    visit("roomsCount", roomsCount);
    visit("roomsFounded", roomsFounded);
    visit("lczlockdown", lczlockdown);
    visit("zrn895video", zrn895video);
    visit("RDCUsed", RDCUsed);
    visit("firstEnterToHCZ", firstEnterToHCZ);
  }
  // Goes through the lists and the texts too, SaveTime included, so two saves of one unchanged
  // level made a second apart differ.
  bool operator==(const LevelSaveable&) const = default;
};

}  // namespace kessfall
