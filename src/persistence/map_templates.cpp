// The map editor's files. A template is a save's record with only the placed objects and their cells filled in.
#include "creatures/statue/statue.h"
#include "creatures/task_force/soldier.h"
#include "facility/editor/map_editor.h"
#include "facility/level_object.h"
#include "facility/registry.h"
#include "facility/tags.h"
#include "persistence/level_objects.h"
#include "persistence/save_check.h"
#include "persistence/save_files.h"
#include "persistence/save_load.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

Asset<Template> SourceOf(const SaveableLevelObject& record) { return ResourcesManager::instance->GetObject(record.id); }

// Serves as the check for both writing and reading, so a map with an unknown object or a player is
// refused either way. The loaders below use `SourceOf` without testing it, and rely on this.
void RequireKnownObjects(const LevelSaveable& map) {
  RequireSound(map);
  for (const SaveableLevelObject& record : map.ots_list) {
    if (!SourceOf(record) || IsPlayer(record)) throw nrbf::FormatError("a map can't hold " + record.id);
  }
}

void LoadMT(const LevelSaveable& map) {
  for (const SaveableLevelObject& record : map.ots_list) {
    const auto object =
        Instantiate(SourceOf(record), PositionOf(record), RotationOf(record), FindWithTag(tags::kObjects));
    object->SetActive(true);
    // These two would wait for an event that the map may not have.
    if (const auto statue = object->GetComponent<ZRN173AI>()) statue->canMove = true;
    if (const auto soldier = object->GetComponent<NTFAI_improved>()) soldier->SetEnabled(true);
  }
}

// Replaces the editor's contents: the grid is cleared first, then each object is placed again. A
// file without `MapEditor_RoomData` leaves `UsedPositions` empty.
void LoadAndEditMT(const LevelSaveable& map) {
  ME_Grid& grid = *FindComponent<ME_Grid>();
  grid.Clear();
  for (const SaveableLevelObject& record : map.ots_list)
    grid.Place(SourceOf(record), PositionOf(record), RotationOf(record));
  grid.UsedPositions = map.MapEditor_RoomData.value_or(nrbf::List<ME_RoomData>());
}

}  // namespace

// Records what the grid has placed, together with its used positions, which `LoadAndEditMT` needs
// to take up the edit again.
bool SaveLoad::SaveTemplate(std::string_view sv) {
  const ME_Grid& grid = *FindComponent<ME_Grid>();
  LevelSaveable map;
  for (const Ref<GameObject>& object : grid.Placed())
    map.ots_list.push_back(object->GetComponent<LevelObject>()->GetSaveObject());
  map.MapEditor_RoomData = grid.UsedPositions;
  return WriteLevel(TemplatePath(sv), map, RequireKnownObjects, "template created");
}

// With `edit` the map goes into the editor's grid, otherwise its objects are spawned into the
// scene. The file is read and checked first, so on a failure neither loader runs and `saveName`
// stays as it was.
bool SaveLoad::LoadTemplate(std::string_view sv, bool edit) {
  const std::optional<LevelSaveable> map = ReadLevel(TemplatePath(sv), RequireKnownObjects);
  if (!map) return false;
  edit ? LoadAndEditMT(*map) : LoadMT(*map);
  saveName = TemplateFileName(sv);
  return true;
}

}  // namespace kessfall
