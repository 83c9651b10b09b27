#include "persistence/save_load.h"

#include "persistence/save_files.h"
#include "persistence/save_format.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/storage.h"

namespace kessfall {

KESSFALL_COMPONENT(SaveLoad);

void SaveLoad::Describe(Fields& fields) {
  fields.State("canSave", canSave);
  fields.State("saveName", saveName);
}

bool SaveLoad::SaveGame(std::string_view sv) const {
  if (!canSave) return false;
  LevelSaveable save;
  save.SaveVersion = kSaveVersion;
  try {
    Storage::Write(SavePath(sv), EncodeLevel(save));
  } catch (const std::exception& failure) {
    Log::Error("Could not save {}: {}", sv, failure.what());
    return false;
  }
  return true;
}

void SaveLoad::Load() { Log::Error("The save {} holds no level", saveName); }

void AllowSaving(bool allowed) {
  if (const auto saves = FindComponent<SaveLoad>()) saves->canSave = allowed;
}

}  // namespace kessfall
