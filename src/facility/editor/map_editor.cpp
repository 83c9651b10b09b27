/*
 * Keeps a map as two records in step: the objects below this one, and UsedPositions, which holds
 * the places taken. Each frame snaps the pointer to a place, then turns, removes or adds the
 * object there on a press, and hides the preview where something stands. Objects are stripped
 * models that bear the id of their template, so a name is enough to find the real template again.
 */
#include "facility/editor/map_editor.h"

#include <algorithm>

#include "facility/editor/model.h"
#include "facility/level_object.h"
#include "facility/registry.h"
#include "facility/room.h"
#include "facility/tags.h"
#include "persistence/save_load.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/storage/storage.h"
#include "platform/time/time.h"
#include "platform/ui/label.h"
#include "shell/launch.h"
#include "shell/menu/menu_choices.h"
#include "shell/texts/game_language.h"

namespace kessfall {
namespace {

constexpr float kFineStep = kCellSize / 10;
constexpr float kSamePlace = 0.01f;
constexpr float kQuarterTurn = 90;

bool IsRoom(const Asset<Template>& source) { return source && source->Peek<Rooms>(); }

}  // namespace

KESSFALL_COMPONENT(ME_Grid);

void ME_Grid::Describe(Fields& fields) {
  fields.Optional("templateName", templateName);
  fields.Required("RoomName", RoomName);
  fields.Required("Target", Target);
  fields.Required("cam", cam);
  fields.Required("status", status_);
  fields.Required("exitMark", exitMark_);
  fields.Required("objectMark", objectMark_);
  fields.State("newPos", newPos);
  fields.State("size", size);
  fields.Action("Save", this, &ME_Grid::Save);
  fields.Action("LoadTemplate", this, &ME_Grid::LoadTemplate);
  fields.Action("SaveAndPlay", this, &ME_Grid::SaveAndPlay);
  fields.Action("Leave", this, &ME_Grid::Leave);
  fields.Action("SetName", this, &ME_Grid::SetName);
  fields.Action("SetTurning", this, &ME_Grid::SetTurning);
}

void ME_Grid::Start() {
  ChangeRoom();
  Report("editor.welcome");
  // The game's clock stands still while a map is edited; whatever must move here has to use real
  // time, as the view does.
  Time::SetScale(0);
}

void ME_Grid::ChangeRoom() {
  Destroy(Prev);
  Room = ResourcesManager::instance->GetObject(RoomName);
  Prev = Room ? Show(Room) : nullptr;
  // Rooms sit on whole cells, while items and creatures, and an id that finds no template, get a
  // tenth of that.
  size = IsRoom(Room) ? kCellSize : kFineStep;
  Target->SetLocalScale({size, 1, size});
}

Ref<GameObject> ME_Grid::Show(const Asset<Template>& source) {
  const Ref<GameObject> holder = CreateObject(std::string(source.Name()), Owner());
  const Ref<GameObject> model = Instantiate(ModelOf(source), holder);
  model->SetActive(true);
  if (!IsRoom(source)) Instantiate(objectMark_, holder);
  for (GameObject* part : model->Subtree()) {
    if (part->HasTag(tags::kDoor1Spawn) || part->HasTag(tags::kDoor2Spawn)) Instantiate(exitMark_, part);
  }
  return holder;
}

void ME_Grid::Place(const Asset<Template>& source, const Vec3& position, const Quat& rotation) {
  const Ref<GameObject> object = Show(source);
  object->SetPose(position, rotation);
  // This tells a placed object from the preview: Placed finds objects by this component, and the
  // preview is given none.
  object->AddComponent<LevelObject>();
}

std::vector<Ref<GameObject>> ME_Grid::Placed() const {
  std::vector<Ref<GameObject>> objects;
  for (const Ref<LevelObject>& object : GetComponentsInChildren<LevelObject>()) objects.emplace_back(object->Owner());
  return objects;
}

void ME_Grid::Clear() const {
  for (const Ref<GameObject>& object : Placed()) Destroy(object);
}

void ME_Grid::Update() {
  // First, since a finger is only somewhere once it is down.
  FollowPointer();
  const bool isPressed = Input::PointerDown();
  if (Input::PointerDown(PointerButton::kSecondary) || (isPressed && turnsOnPress)) {
    // The list is asked first, since the nearest object may be far away when this place is empty.
    const Ref<GameObject> object = EntryAtPointer() != UsedPositions.end() ? NearestToPointer() : nullptr;
    // Rounded, so that small errors don't add up over many turns: 89.99 becomes 90, then 180.
    if (object) object->SetRotation(Yaw(std::round(object->LocalEulerAngles().y) + kQuarterTurn));
  } else if (isPressed) {
    PlaceOrRemove();
  }
  if (Prev) Prev->SetActive(!turnsOnPress && EntryAtPointer() == UsedPositions.end());
}

// In cells, a pointer at 2.6 gives the room place 3, and one at 0.26 gives the fine place 0.25,
// the middle of the third tenth. Only room places are held within the map.
void ME_Grid::FollowPointer() {
  const auto [origin, direction] = cam->ScreenRay(Input::PointerPosition());
  // Follows the ray to height 0: from a height of 600 with a direction.y of -1, the factor is
  // -600, which moves 600 along the ray. The ray must not be level.
  const Vec3 ground = origin - direction * (origin.y / direction.y);
  // The fine places lie between the rooms' own, so that each can be told from the room that it is in.
  newPos = size == kCellSize ? glm::clamp(size * glm::round(ground / size), 0.0f, kFarthest)
                             : size * (glm::floor(ground / size) + 0.5f);
  // The fine formula adds its half step to the height as well.
  newPos.y = 0;
  Target->SetPosition(newPos);
  if (Prev) Prev->SetPosition(newPos);
}

void ME_Grid::PlaceOrRemove() {
  if (const auto entry = EntryAtPointer(); entry != UsedPositions.end()) {
    Destroy(NearestToPointer());
    UsedPositions.erase(entry);
  } else if (Room) {
    Place(Room, newPos, {});
    UsedPositions.push_back({newPos.x, newPos.z});
  }
}

std::vector<ME_RoomData>::iterator ME_Grid::EntryAtPointer() {
  return std::ranges::find_if(UsedPositions, [&](const ME_RoomData& entry) {
    return Distance(Vec3(entry.posx, 0, entry.posz), newPos) < kSamePlace;
  });
}

Ref<GameObject> ME_Grid::NearestToPointer() const {
  const auto objects = Placed();
  if (objects.empty()) return nullptr;
  return std::ranges::min(objects, {}, [&](const auto& object) { return Distance(object->Position(), newPos); });
}

bool ME_Grid::Save() {
  if (SafeFileName(templateName).empty()) {
    Report("editor.noName");
    return false;
  }
  const bool isSaved = SaveLoad::SaveTemplate(templateName);
  Report(isSaved ? "editor.saved" : "editor.notSaved");
  return isSaved;
}

void ME_Grid::LoadTemplate() {
  Report(FindComponent<SaveLoad>()->LoadTemplate(templateName, true) ? "editor.opened" : "editor.notOpened");
}

void ME_Grid::SaveAndPlay() {
  const auto isRoom = [](const auto& object) { return IsRoom(ResourcesManager::instance->GetObject(object->Name())); };
  if (std::ranges::none_of(Placed(), isRoom)) return Report("editor.noRoom");
  // The game is given only the map's name, so it starts only once the map is stored under it.
  if (Save()) StartGame();
}

void ME_Grid::StartGame() const {
  MainMenuPreferences::Reset();
  MainMenuPreferences::mapName = templateName;
  EnterLevel();
}

void ME_Grid::Leave() { Launch(); }

void ME_Grid::Report(std::string_view key) const { status_->text = Localized(key); }

}  // namespace kessfall
