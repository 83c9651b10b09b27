#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The level's save component.
class SaveLoad : public Behaviour {
 public:
  bool canSave = true;  ///< Cleared in places and scenes that a restore could not rebuild.
  std::string saveName;

  /// False if saving is forbidden now or the write failed; the old file is then still whole.
  bool SaveGame(std::string_view sv) const;
  bool Save() const { return SaveGame(saveName); }
  /// Goes back to the current save, behind a loading screen. Game time must be running.
  void Load();

  void Describe(Fields& fields) override;
};

/// Sets the level's `SaveLoad::canSave`.
void AllowSaving(bool allowed);

}  // namespace kessfall
