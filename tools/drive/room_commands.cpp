// Commands that show rooms to their authors, each alone in an empty scene.
#include <algorithm>

#include "bake/rooms/room_views.h"
#include "drive/command.h"
#include "drive/contact_sheet.h"
#include "drive/pictures.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace kessfall::drive {
namespace {

using bake::RoomViews;

constexpr size_t kRoomsOnOverview = 12;
constexpr int kOverviewColumns = 3;
/// A plan is a view from so far above that it has hardly any perspective.
constexpr float kPlanDistance = 150;
constexpr float kPlanDepth = 16;
constexpr Color kPlanAmbient = Color::Bytes(130, 130, 130);

struct Tour {
  std::vector<LabelledPicture> pictures;
  DrawCounts most;
};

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

  Tour tour;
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
  return {{"drawCalls", tour.most.drawCalls}, {"triangles", tour.most.triangles}};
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
  for (size_t i = 0; i < firsts.size(); i += kRoomsOnOverview) {
    const auto page = std::span(firsts).subspan(i, std::min(kRoomsOnOverview, firsts.size() - i));
    SavePicture(ContactSheet(page, kOverviewColumns),
                folder / fmt::format("_overview{:02}.png", i / kRoomsOnOverview + 1));
  }
  return {{"rooms", rooms}};
}

const Commands kCommands{{"room", ShowRoom}, {"gallery", Gallery}};

}  // namespace
}  // namespace kessfall::drive
