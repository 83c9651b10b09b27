#pragma once

#include <cstdint>
#include <string>

namespace kessfall {

/// What the main menu hands to the level start.
struct MainMenuPreferences {
  static inline std::string loadSave;      ///< The file to load, with its ending; empty for a new game.
  static inline int32_t mapSeed = 0;       ///< The number that `originalSeed` gives.
  static inline std::string originalSeed;  ///< As typed; empty lets the level draw one.
  static inline std::string saveName;
  static inline std::string mapName;      ///< The map editor's template to play; empty for a generated facility.
  static inline bool loadFailed = false;  ///< The level's answer, when it could not restore `loadSave`.
  static inline bool intro = false;
  static inline bool easy = true;
  static inline bool normal = false;
  static inline bool hard = false;

  static void Reset() {
    loadSave = originalSeed = saveName = mapName = "";
    mapSeed = 0;
    loadFailed = intro = normal = hard = false;
    easy = true;
  }
};

}  // namespace kessfall
