#pragma once

#include <string>
#include <string_view>

#include "platform/scene/behaviour.h"

namespace kessfall {

struct LevelSaveable;

/// The level's save component. docs/saves.md tells what a save holds, and how a load goes.
class SaveLoad : public Behaviour {
 public:
  bool canSave = true;  ///< Cleared in places and scenes that a restore could not rebuild.
  std::string saveName;
  bool canMove173 = false;  ///< Whether the restored statue is free; it is held until the doors are back.

  /// False if saving is forbidden now or the write failed; the old file is then still whole.
  bool SaveGame(std::string_view sv) const;
  bool Save() const { return SaveGame(saveName); }

  /// Begins to replace the level by the saved one. False, with nothing changed, if the file is missing or unfit.
  /// With `dontShow` the loading screen is the caller's, who must start game time again when it is dismissed.
  bool LoadGame(std::string_view sv, bool dontShow);
  bool Load() { return LoadGame(saveName, false); }
  bool IsLoading() const { return isLoading_; }

  // map_templates.cpp
  /// Writes what the map editor has placed. False if the write failed.
  static bool SaveTemplate(std::string_view sv);
  /// Replaces what the editor has placed, or else makes the objects for play. False, with nothing changed, if the
  /// file is missing or unfit.
  bool LoadTemplate(std::string_view sv, bool edit);

  void Describe(Fields& fields) override;

 private:
  Routine LoadLevel(LevelSaveable save, bool dontShow);
  void Rebuild(LevelSaveable& save);
  static void LevelLoaded();

  bool isLoading_ = false;
};

/// Sets the level's `SaveLoad::canSave`.
void AllowSaving(bool allowed);

}  // namespace kessfall
