#include "persistence/save_load.h"

#include "platform/scene/scene.h"

namespace kessfall {

KESSFALL_COMPONENT(SaveLoad);

void SaveLoad::Describe(Fields& fields) {
  fields.State("canSave", canSave);
  fields.State("saveName", saveName);
}

void AllowSaving(bool allowed) {
  if (const auto saves = FindComponent<SaveLoad>()) saves->canSave = allowed;
}

}  // namespace kessfall
