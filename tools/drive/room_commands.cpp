// Commands that show rooms to their authors, each alone in an empty scene.
#include <algorithm>

#include "bake/rooms/room_views.h"
#include "creatures/way_point.h"
#include "drive/command.h"
#include "drive/contact_sheet.h"
#include "drive/pictures.h"
#include "facility/tags.h"
#include "platform/navigation/navigation.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace kessfall::drive {
namespace {

using bake::RoomViews;

constexpr int kOverviewRows = 4;
constexpr int kOverviewColumns = 3;
/// A plan is a view from so far above that it has hardly any perspective.
constexpr float kPlanDistance = 150;
constexpr float kPlanDepth = 16;
constexpr Color kPlanAmbient = Color::Bytes(95, 95, 95);

struct Tour {
  std::vector<LabelledPicture> pictures;
  DrawCounts most;
  std::vector<std::string> unreachable;
};

bool IsDoorMarker(const GameObject* object) {
  return object->HasTag(tags::kDoor1Spawn) || object->HasTag(tags::kDoor2Spawn);
}

void HangDoors(GameObject& room) {
  for (GameObject* marker : room.Children()) {
    if (!IsDoorMarker(marker)) continue;
    const auto door = Content::Get<Template>(marker->HasTag(tags::kDoor1Spawn) ? "Door1" : "Door2");
    Instantiate(door, marker->Position(), marker->Rotation(), marker);
  }
}

/// The room's doorways and way points that can't be walked to from its first doorway.
std::vector<std::string> Unreachable(const GameObject& room) {
  constexpr float kNearEnough = 1.2f;
  std::vector<std::string> names;
  const auto entrance = std::ranges::find_if(room.Children(), IsDoorMarker);
  if (entrance == room.Children().end()) return names;
  Navigation::Build();
  for (const GameObject* goal : room.Children()) {
    if (!IsDoorMarker(goal) && !goal->HasTag(tags::kStatuePoint) && !goal->GetComponent<NTFWayPoint>()) continue;
    const NavPath path =
        Navigation::FindPath((*entrance)->Position(), goal->Position(), Navigation::Obstacles::kIgnore);
    if (path.status != PathStatus::kComplete || Distance(path.corners.back(), goal->Position()) > kNearEnough) {
      names.push_back(goal->Name());
    }
  }
  return names;
}

void AimAtPlan(Camera& camera, const RoomViews::View& view) {
  camera.Owner().SetPose(view.position + kUp * kPlanDistance, Euler(90, 0, 0));
  camera.fieldOfView = 2 * glm::degrees(std::atan(view.planWidth / 2 / kPlanDistance));
  camera.nearClip = kPlanDistance;
  camera.farClip = kPlanDistance + kPlanDepth;
  const Ref<Atmosphere> clear = camera.Owner().AddComponent<Atmosphere>();
  clear->fog = false;
  clear->ambient = kPlanAmbient;
}

void AimAtEyeLevel(Camera& camera, const RoomViews::View& view) {
  camera.Owner().SetPose(view.position, LookRotation(view.target - view.position));
  // A place with an atmosphere of its own is seen as far as that allows.
  const Atmosphere& atmosphere = Atmosphere::Current();
  camera.farClip *= atmosphere.fogEnd / Atmosphere().fogEnd;
  if (atmosphere.fogColor != kBlack) camera.background = Background::kSky;
}

/// No frame runs while the room stands, so its behaviours never start and need no level around them.
Tour TourOf(const std::string& room, Driver& driver) {
  Display& display = NeedDisplay(driver);
  const Asset<RoomViews> views = Content::Get<RoomViews>(room);
  LoadScene("Empty");
  driver.Frame();
  const Ref<GameObject> object = Instantiate(Content::Get<Template>(room), Vec3(0));
  object->SetActive(true);
  HangDoors(*object);

  Tour tour{.unreachable = Unreachable(*object)};
  for (const RoomViews::View& view : views->views) {
    const Ref<GameObject> eye = CreateObject("Eye", object);
    (view.planWidth > 0 ? AimAtPlan : AimAtEyeLevel)(*eye->AddComponent<Camera>(), view);
    const DrawCounts counts = display.Draw();
    tour.most = {std::max(tour.most.drawCalls, counts.drawCalls), std::max(tour.most.triangles, counts.triangles)};
    tour.pictures.push_back({fmt::format("{}  {}", room, view.label), display.ReadPixels()});
    eye->SetActive(false);
  }
  object->SetActive(false);
  return tour;
}

Json Save(const Tour& tour, const std::string& path) {
  SavePicture(ContactSheet(tour.pictures, tour.pictures.size() > 4 ? 3 : 2), path);
  return {{"drawCalls", tour.most.drawCalls}, {"triangles", tour.most.triangles}, {"unreachable", tour.unreachable}};
}

/// "NAME FILE".
Json ShowRoom(Driver& driver, Arguments& arguments) {
  const std::string room = arguments.Word("a room");
  const std::string path = arguments.Rest("a file");
  return Save(TourOf(room, driver), path);
}

/// "FOLDER": a sheet for each room, and overviews that have the first view of each.
Json Gallery(Driver& driver, Arguments& arguments) {
  const std::filesystem::path folder = arguments.Rest("a folder");
  std::filesystem::create_directories(folder);
  Json rooms = Json::object();
  std::vector<LabelledPicture> firsts;
  for (const std::string& room : Content::Names<RoomViews>()) {
    const Tour tour = TourOf(room, driver);
    rooms[room] = Save(tour, folder / (room + ".png"));
    firsts.push_back(tour.pictures.front());
  }
  SaveContactSheets(firsts, kOverviewColumns, kOverviewRows, folder / "_overview");
  return {{"rooms", rooms}};
}

const Commands kCommands{{"room", ShowRoom}, {"gallery", Gallery}};

}  // namespace
}  // namespace kessfall::drive
